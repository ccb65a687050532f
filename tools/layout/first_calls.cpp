// Records the program's functions in the order of their first call, for the layout of the optimised build (see
// cmake/layout.cmake). It is linked only into a build made with TARVIL_RECORD_CALLS, whose compiler option has every
// function call `__sanitizer_cov_trace_pc_guard` on entry. At exit the addresses are appended to the file that
// TARVIL_FIRST_CALLS names, as offsets into the program, one a line, for tools/layout/order.py to name.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

namespace {

constexpr size_t kMostCalls = size_t{1} << 21;

std::atomic<size_t> recorded{0};
uintptr_t firstCalls[kMostCalls];
uintptr_t programBase = 0;

void WriteCalls() {
  const char* path = std::getenv("TARVIL_FIRST_CALLS");
  if (!path) return;
  FILE* file = std::fopen(path, "a");
  if (!file) return;
  const size_t count = std::min(recorded.load(), kMostCalls);
  for (size_t i = 0; i < count; ++i) std::fprintf(file, "%zx\n", static_cast<size_t>(firstCalls[i] - programBase));
  std::fclose(file);
}

}  // namespace

// Each function has a guard of its own: nonzero until its first call.
extern "C" void __sanitizer_cov_trace_pc_guard_init(uint32_t* start, uint32_t* stop) {
  if (start == stop || *start) return;
  for (uint32_t* guard = start; guard < stop; ++guard) *guard = 1;
  if (programBase) return;
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&WriteCalls), &info)) programBase = reinterpret_cast<uintptr_t>(info.dli_fbase);
  std::atexit(WriteCalls);
}

extern "C" void __sanitizer_cov_trace_pc_guard(uint32_t* guard) {
  if (!*guard || !__atomic_exchange_n(guard, 0, __ATOMIC_RELAXED)) return;
  const size_t slot = recorded.fetch_add(1, std::memory_order_relaxed);
  if (slot < kMostCalls) firstCalls[slot] = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
}
