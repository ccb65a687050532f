/*
 * Replaces the global new and delete so that each thread counts its own allocations.
 */
#include "allocation_support/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t total = 0;

}  // namespace

int64_t tarvil::AllocationCount::Total() { return total; }

void* operator new(size_t size, const std::nothrow_t&) noexcept {
  ++total;
  // A size of 0 becomes 1, since malloc may return null for 0 and that would read as a failure.
  return std::malloc(std::max<size_t>(size, 1));
}

void* operator new(size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
