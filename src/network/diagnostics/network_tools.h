#pragma once

#include <string>
#include <vector>

namespace tarvil::inline network {

/// Addresses are in their usual text form.
struct NetworkInterface {
  std::string name;
  std::vector<std::string> unicastAddresses;
  bool hasGateway = false;
};

/// Questions about the device's own network. Sockets are the system's descriptors.
class NetworkTools {
 public:
  /// Of the interfaces that are up, the one most likely to be reachable first. Throws `std::system_error`.
  static std::vector<std::string> GetIPAddresses();
  static std::vector<std::string> GetIPAddresses(const std::vector<NetworkInterface>& interfaces);
  static int RankIpAddress(const std::string& address,
                           const std::vector<NetworkInterface>& interfaces = TryGetCurrentNetworkInterfaces());
  /// Those that are up; none when the system refuses to tell.
  static std::vector<NetworkInterface> TryGetCurrentNetworkInterfaces();

  static bool IsSocketConnected(int socket);
  /// The peer's address; empty for a socket that has none.
  static std::string GetIpFromTcpClient(int socket);
};

}  // namespace tarvil::inline network
