/*
 * Throws the shared error types and sorts a caught exception by type for the log.
 */
#include "engine/base/core/errors.h"

#include "engine/base/core/log.h"

namespace tarvil::inline engine {

void ThrowNull(std::string_view what) { throw NullError(std::string(what)); }

void ThrowOutOfRange(std::ptrdiff_t index, std::size_t size) {
  throw std::out_of_range(fmt::format("Index {} is outside a list of {}.", index, size));
}

void LogCurrentException() noexcept {
  try {
    // Rethrowing needs an exception in flight: outside a `catch` this ends the program.
    // `Cancelled` must be caught before its base `std::exception`.
    throw;
  } catch (const Cancelled&) {
  } catch (const std::exception& error) {
    Log::Exception(error);
  } catch (...) {
    Log::Write(LogLevel::Exception, "Unknown exception");
  }
}

}  // namespace tarvil::inline engine
