#pragma once

#include <cstdint>

namespace tarvil {

/// Counts this thread's calls of `new` since it was made.
class AllocationCount {
 public:
  int64_t Count() const { return Total() - start; }

 private:
  static int64_t Total();

  int64_t start = Total();
};

}  // namespace tarvil
