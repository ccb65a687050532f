#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace tarvil::bench {

/// One line of the table. The floor is what the same work costs without the game, measured in the same run; `limit`
/// is the target worked out from it.
struct Row {
  std::string name;
  double figure = 0;
  /// NaN where the target is a fixed number.
  double floor = std::numeric_limits<double>::quiet_NaN();
  std::string unit;
  double limit = 0;
  std::string target;
  /// Whether the figure must reach the limit rather than stay under it.
  bool atLeast = false;
  /// Why the figure is missing or odd, if it is.
  std::string note;

  bool IsMet() const { return atLeast ? figure >= limit : figure <= limit; }
};

class Table {
 public:
  explicit Table(std::string only) : only(std::move(only)) {}

  bool Wants(std::string_view name) const { return only.empty() || name.find(only) != std::string_view::npos; }
  /// For the rows that run only when asked for by name.
  bool Picks(std::string_view name) const { return !only.empty() && Wants(name); }
  /// Prints the row at once, so that a long run shows its progress.
  void Add(Row row);
  /// Prints the summary. The exit status: 1 when a target is missed.
  int Print() const;

 private:
  std::string only;
  std::vector<Row> rows;
};

/// What a child printed, by name.
using Figures = std::map<std::string, double>;
/// NaN when the child did not print it.
double Get(const Figures& figures, const std::string& name);

/// Seconds since the first call.
double Now();

}  // namespace tarvil::bench
