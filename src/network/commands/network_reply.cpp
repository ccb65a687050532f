#include "network/commands/network_reply.h"

namespace tarvil::inline network {

TARVIL_RECORD(ErrorData, Record, code, message, details)

NetworkException::NetworkException(int32_t code, String message, String details)
    : runtime_error(fmt::format("code={}, message={}, details={}", code, message, details)),
      code(code),
      message(std::move(message)),
      details(std::move(details)) {}

}  // namespace tarvil::inline network
