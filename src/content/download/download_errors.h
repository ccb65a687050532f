#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace tarvil::content {

/// No answer came from the server.
struct NetworkErrorException : std::runtime_error {
  using runtime_error::runtime_error;
};

/// The server answered with an error status.
struct HttpErrorException : std::runtime_error {
  using runtime_error::runtime_error;
};

/// A transfer ended without an error, but the file is not as long as it should be.
struct WrongFileSizeException : std::runtime_error {
  using runtime_error::runtime_error;
};

/// A downloaded file is not the one that the list describes, and fetching it again may help.
struct DontEqualHashFileException : std::runtime_error {
  using runtime_error::runtime_error;
};

template <class Kind>
bool IsFailureOfKind(const std::exception_ptr& failure) {
  try {
    if (failure) std::rethrow_exception(failure);
    return false;
  } catch (const Kind&) {
    return true;
  } catch (...) {
    return false;
  }
}

inline std::string MessageOf(const std::exception_ptr& failure) {
  try {
    if (failure) std::rethrow_exception(failure);
    return "";
  } catch (const std::exception& error) {
    return error.what();
  }
}

}  // namespace tarvil::content
