#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvil::inline engine {

/// An absolute address, taken apart.
struct Url {
  /// In lower case.
  std::string scheme;
  /// An IPv6 address comes without its brackets.
  std::string host;
  /// The host and, when the address names one, the port: what a "Host" header holds.
  std::string authority;
  std::optional<int> port;
  /// The path and the query.
  std::string target;

  static std::optional<Url> Parse(const std::string& text);
};

/// "localhost" and every name under it (RFC 6761), and loopback addresses.
bool IsLoopbackHost(const std::string& host);

/// The host's IP addresses as text, at least one. Blocks while the system looks a name up, and throws
/// `std::runtime_error` when it finds none.
std::vector<std::string> ResolveHost(const std::string& host);

}  // namespace tarvil::inline engine
