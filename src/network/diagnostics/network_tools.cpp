/*
 * Lists the device's own IP addresses by how likely they are to be reachable, and tells whether a
 * socket still has its peer. The system's interface entries, joined by name with the kernel's two
 * route tables, become the list that ranking and sorting work on. Nothing is cached, so a call
 * that is given no list asks the system again.
 */
#include "network/diagnostics/network_tools.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <system_error>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <poll.h>
#include <sys/socket.h>

#include "engine/base/text/text.h"

namespace tarvil::inline network {
namespace {

constexpr int kLinkLocalRank = 0;
constexpr int kLoopbackRank = 300;
constexpr int kIPv6Rank = 1000;
constexpr int kIPv4Rank = 1100;
// Larger than the gap between the two families, so a gateway outweighs the family: an IPv6 address
// with the bonus gets 2000, an IPv4 address without it 1100.
constexpr int kGatewayBonus = 1000;
constexpr int kPollMilliseconds = 1;

/// Empty for anything but an IP address.
std::string TextOf(const sockaddr* address) {
  char text[INET6_ADDRSTRLEN] = "";
  if (address && address->sa_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
  } else if (address && address->sa_family == AF_INET6) {
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
  }
  return text;
}

/// Reads one of the kernel's route tables, in which a route without a gateway has only zeros in that column.
void AddInterfacesWithGateway(std::set<std::string>& names, const char* table, size_t nameColumn,
                              size_t gatewayColumn) {
  std::ifstream file(table);
  for (std::string line; std::getline(file, line);) {
    std::istringstream words(line);
    const std::vector<std::string> columns(std::istream_iterator<std::string>(words), {});
    // The larger index decides: for columns 9 and 4 a line needs ten words, and a shorter one is
    // skipped. A table that cannot be opened has no lines and so adds no names.
    if (columns.size() <= std::max(nameColumn, gatewayColumn)) continue;
    if (columns[gatewayColumn].find_first_not_of('0') != std::string::npos) names.insert(columns[nameColumn]);
  }
}

std::vector<NetworkInterface> QueryInterfaces() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) throw std::system_error(errno, std::generic_category(), "getifaddrs");
  // Owns the system's list from here on, so that it is freed even when something below throws.
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> entries(first, &freeifaddrs);

  std::set<std::string> withGateway;
  AddInterfacesWithGateway(withGateway, "/proc/net/route", 0, 2);
  AddInterfacesWithGateway(withGateway, "/proc/net/ipv6_route", 9, 4);

  std::vector<NetworkInterface> interfaces;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    if ((entry->ifa_flags & IFF_UP) == 0) continue;
    // The system gives an entry for each address, so one name can come up several times; its
    // addresses are gathered under the first. An entry without an IP address still makes its
    // interface known.
    auto known = std::ranges::find(interfaces, entry->ifa_name, &NetworkInterface::name);
    if (known == interfaces.end())
      known = interfaces.insert(known, {entry->ifa_name, {}, withGateway.contains(entry->ifa_name)});
    if (const std::string address = TextOf(entry->ifa_addr); !address.empty())
      known->unicastAddresses.push_back(address);
  }
  return interfaces;
}

bool Lists(const std::vector<std::string>& addresses, const std::string& address) {
  return std::ranges::find(addresses, address) != addresses.end();
}

}  // namespace

std::vector<std::string> NetworkTools::GetIPAddresses() { return GetIPAddresses(QueryInterfaces()); }

std::vector<std::string> NetworkTools::GetIPAddresses(const std::vector<NetworkInterface>& interfaces) {
  std::vector<std::string> addresses;
  for (const NetworkInterface& each : interfaces) {
    for (const std::string& address : each.unicastAddresses) {
      if (!Lists(addresses, address)) addresses.push_back(address);
    }
  }
  // Highest rank first; equal ranks keep the order of the interfaces. On the gateway's interface
  // IPv4 gets 2100 and IPv6 2000, and both go before loopback with 300.
  std::ranges::stable_sort(addresses, std::greater(),
                           [&](const std::string& address) { return RankIpAddress(address, interfaces); });
  return addresses;
}

int NetworkTools::RankIpAddress(const std::string& address, const std::vector<NetworkInterface>& interfaces) {
  if (address.starts_with("127.") || address == "::1") return kLoopbackRank;
  if (address.starts_with("169.254.")) return kLinkLocalRank;
  // The bonus goes to the addresses of the first interface that has a gateway. Loopback and
  // 169.254 addresses have returned above, so it never lifts them.
  const auto routed = std::ranges::find_if(interfaces, &NetworkInterface::hasGateway);
  const bool isRouted = routed != interfaces.end() && Lists(routed->unicastAddresses, address);
  return (Contains(address, ":") ? kIPv6Rank : kIPv4Rank) + (isRouted ? kGatewayBonus : 0);
}

std::vector<NetworkInterface> NetworkTools::TryGetCurrentNetworkInterfaces() {
  try {
    return QueryInterfaces();
  } catch (const std::system_error&) {
    return {};
  }
}

bool NetworkTools::IsSocketConnected(int socket) {
  pollfd readable{.fd = socket, .events = POLLIN};
  char next = 0;
  // A readable socket that yields 0 bytes was closed by its peer, and a negative result is an
  // error. The peek leaves the byte to the real reader. When nothing arrives in time, the peer's
  // address below decides.
  if (poll(&readable, 1, kPollMilliseconds) > 0 && recv(socket, &next, 1, MSG_PEEK | MSG_DONTWAIT) <= 0) return false;
  sockaddr_storage peer{};
  socklen_t size = sizeof peer;
  return getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) == 0;
}

std::string NetworkTools::GetIpFromTcpClient(int socket) {
  sockaddr_storage peer{};
  socklen_t size = sizeof peer;
  auto* address = reinterpret_cast<sockaddr*>(&peer);
  return getpeername(socket, address, &size) == 0 ? TextOf(address) : "";
}

}  // namespace tarvil::inline network
