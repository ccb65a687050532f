#pragma once

#include <stdexcept>
#include <type_traits>

#include "engine/base/core/callback.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline network {

struct NetworkException : std::runtime_error {
  NetworkException(int32_t code, String message, String details);

  int32_t code;
  String message;
  String details;
};

struct ErrorData : Record {
  // The codes that the client makes itself; all others are the server's.
  static constexpr int32_t kParseError = -1;
  static constexpr int32_t kNoConnection = -100;
  static constexpr int32_t kNoFreeRequest = -101;

  NetworkException GetErrorAsException() const { return {code, message, details}; }

  int32_t code = 0;
  String message;
  String details;
};

/// How a command ended. Even without an error, `data` is absent when the server sent none.
template <class T>
struct NetworkReply {
  bool HasError() const { return static_cast<bool>(error); }

  Ref<T> data;
  Ref<ErrorData> error;
};

template <class T>
NetworkReply<T> ToNetworkReply(Ref<T> data) {
  return {std::move(data)};
}

template <class T>
using ReplyCallback = std::type_identity_t<Callback<NetworkReply<T>>>;

/// A reply whose record type only the sender knows; it keeps the path of a command free of templates.
struct AnyReply {
  template <class T>
  NetworkReply<T> As() const {
    return {data.GetType() ? data.As<Ref<T>>() : nullptr, error};
  }

  Value data;
  Ref<ErrorData> error;
};

}  // namespace tarvil::inline network
