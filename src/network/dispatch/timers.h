/*
 * Measures elapsed time by the date clock, either from one mark that the whole program shares or
 * from a mark of each timer's own.
 */
#pragma once

#include "engine/base/time/date_time.h"

namespace tarvil::inline network {

/// The time of day that has passed since a marked frame.
class CustomTime {
 public:
  static float DeltaTime() { return static_cast<float>((DateTime::Now() - OldFrameTime()).TotalSeconds()); }
  static void SetOldFrame() { OldFrameTime() = DateTime::Now(); }

 private:
  static DateTime& OldFrameTime() {
    static DateTime oldFrameTime = DateTime::Now();
    return oldFrameTime;
  }
};

class WaitTimer {
 public:
  explicit WaitTimer(float waitSecond) : waitSecond(waitSecond) {}

  void Reset() { oldDateTime = DateTime::Now(); }
  // Strictly more than the wait has to pass. It stays true until `Reset` moves the mark.
  bool IsExpired() const { return (DateTime::Now() - oldDateTime).TotalSeconds() > waitSecond; }

 private:
  DateTime oldDateTime = DateTime::Now();
  float waitSecond;
};

}  // namespace tarvil::inline network
