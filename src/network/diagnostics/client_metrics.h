#pragma once

#include <chrono>
#include <mutex>
#include <string_view>

#include "engine/base/data/ordered_map.h"
#include "engine/base/text/string.h"
#include "engine/base/time/date_time.h"

namespace tarvil::inline network {

/// A series of durations. An empty one has -1 ms as its average, maximum and minimum.
class TimeSeriesMeasure {
 public:
  /// In ticks of 100 ns.
  void Add(int64_t ticks);

  TimeSpan Avr() const { return UnlessEmpty(total / std::max(measureCount, 1)); }
  TimeSpan Max() const { return UnlessEmpty(max); }
  TimeSpan Min() const { return UnlessEmpty(min); }
  TimeSpan TotalSum() const { return TimeSpan::FromMilliseconds(total); }
  double TotalCount() const { return measureCount; }
  String ToString() const;

 private:
  TimeSpan UnlessEmpty(double milliseconds) const {
    return TimeSpan::FromMilliseconds(measureCount > 0 ? milliseconds : -1);
  }

  // In milliseconds.
  double total = 0;
  double min = 0;
  double max = 0;
  int32_t measureCount = 0;
};

/// Named timings of the whole process. Any thread may use it.
class ClientMetrics {
 public:
  ClientMetrics();

  static ClientMetrics& Instance();

  void AddMeasure(std::string_view name, int64_t ticks);
  /// The series as it is now; an unknown name begins an empty one.
  TimeSeriesMeasure GetMetric(std::string_view name);
  /// A line for each series. The server is sent this text too.
  String ToString() const;

 private:
  mutable std::mutex mutex;
  OrderedMap<std::string, TimeSeriesMeasure> measures;
  /// Tells this one from any other, also one made later in the same place.
  const uint64_t serial;
};

/// Adds its own lifetime to a series. The name must outlive it.
class [[nodiscard]] MeasuredScope {
 public:
  explicit MeasuredScope(std::string_view name) : name(name) {}
  MeasuredScope(const MeasuredScope&) = delete;
  MeasuredScope& operator=(const MeasuredScope&) = delete;
  ~MeasuredScope();

 private:
  std::string_view name;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

}  // namespace tarvil::inline network
