/*
 * Formats benchmark rows, prints each wanted one as it is added, and keeps it for the closing
 * count, so a row filtered out by name touches neither the summary nor the exit status. A missing
 * figure comes out of the lookup as NaN, prints as "-", and fails both comparisons of the row, so
 * it counts as missed.
 */
#include "bench/rows.h"

#include <fmt/format.h>

namespace tarvil::bench {
namespace {

std::string Number(double value, const std::string& unit) {
  if (std::isnan(value)) return "-";
  const bool whole = value == std::floor(value) && std::abs(value) < 1e9;
  return whole ? fmt::format("{:.0f} {}", value, unit) : fmt::format("{:.3g} {}", value, unit);
}

}  // namespace

void Table::Add(Row row) {
  if (!Wants(row.name)) return;
  fmt::print("{:<58} {:>14}  floor {:>12}  target {:<24} {}{}\n", row.name, Number(row.figure, row.unit),
             Number(row.floor, row.unit), row.target, row.IsMet() ? "met" : "MISSED",
             row.note.empty() ? "" : "  (" + row.note + ")");
  // Output to a pipe or a file is buffered in blocks, so without this a row could wait there for
  // minutes.
  std::fflush(stdout);
  rows.push_back(std::move(row));
}

int Table::Print() const {
  const auto missed = std::ranges::count_if(rows, [](const Row& row) { return !row.IsMet(); });
  fmt::print("{} rows, {} met, {} missed\n", rows.size(), std::ssize(rows) - missed, missed);
  return missed == 0 ? 0 : 1;
}

double Get(const Figures& figures, const std::string& name) {
  const auto found = figures.find(name);
  return found == figures.end() ? std::numeric_limits<double>::quiet_NaN() : found->second;
}

double Now() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace tarvil::bench
