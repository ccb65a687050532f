#include "network/diagnostics/client_metrics.h"

#include <array>
#include <atomic>

#include "engine/base/text/text.h"

namespace tarvil::inline network {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

std::atomic<uint64_t> serials = 0;

int64_t WholeMilliseconds(TimeSpan span) { return span.Ticks() / TimeSpan::kTicksPerMillisecond; }

}  // namespace

void TimeSeriesMeasure::Add(int64_t ticks) {
  const double milliseconds = TimeSpan::FromTicks(ticks).TotalMilliseconds();
  total += milliseconds;
  min = measureCount == 0 ? milliseconds : std::min(min, milliseconds);
  max = std::max(max, milliseconds);
  ++measureCount;
}

String TimeSeriesMeasure::ToString() const {
  return fmt::format("Avr: {}, Max: {}, Min: {}, TotalSum: {}, TotalCount: {}", WholeMilliseconds(Avr()),
                     WholeMilliseconds(Max()), WholeMilliseconds(Min()), WholeMilliseconds(TotalSum()), measureCount);
}

ClientMetrics& ClientMetrics::Instance() {
  static ClientMetrics metrics;
  return metrics;
}

ClientMetrics::ClientMetrics() : serial(++serials) {}

void ClientMetrics::AddMeasure(std::string_view name, int64_t ticks) {
  // A measure is taken for every frame from the server, and twice for every event: each thread keeps where the series
  // of its last few names are, which stay where they are, as no series is ever removed.
  struct Known {
    uint64_t owner = 0;
    std::string name;
    TimeSeriesMeasure* series = nullptr;
  };
  thread_local std::array<Known, 4> known;
  thread_local size_t replaced = 0;
  for (const Known& entry : known) {
    if (entry.owner == serial && entry.name == name) {
      const std::scoped_lock lock(mutex);
      return entry.series->Add(ticks);
    }
  }
  Known& entry = known[replaced++ % known.size()];
  entry.name.assign(name);
  const std::scoped_lock lock(mutex);
  entry.series = &measures[entry.name];
  entry.owner = serial;
  entry.series->Add(ticks);
}

TimeSeriesMeasure ClientMetrics::GetMetric(std::string_view name) {
  const std::scoped_lock lock(mutex);
  return measures[std::string(name)];
}

String ClientMetrics::ToString() const {
  const std::scoped_lock lock(mutex);
  std::vector<std::string> lines;
  for (const auto& [name, series] : measures) lines.push_back(fmt::format("{}: {}", name, series.ToString()));
  return Join(lines, "\n");
}

MeasuredScope::~MeasuredScope() {
  const auto elapsed = std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now() - start);
  ClientMetrics::Instance().AddMeasure(name, elapsed.count());
}

}  // namespace tarvil::inline network
