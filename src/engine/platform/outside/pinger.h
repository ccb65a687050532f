#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/outside/outside_service.h"

namespace tarvil::inline engine {

class IcmpPinger;

/// Measures the way to a host and back.
class Pinger : public OutsideService<Pinger, IcmpPinger> {
 public:
  /// A ping under way. A call never blocks, and gives the milliseconds once the answer is in. Dropping it abandons it.
  using Ping = std::function<std::optional<int>()>;

  /// Takes an IP address, such as `ResolveHost` gives.
  virtual Ping Start(const std::string& address) = 0;
};

/// Where the system does not let ordinary users ping, the pings are never answered.
class IcmpPinger : public Pinger {
 public:
  Ping Start(const std::string& address) override;
};

class ScriptedPinger : public Pinger {
 public:
  Ping Start(const std::string& address) override {
    addresses.push_back(address);
    return [this] { return milliseconds; };
  }

  /// Every ping waits for as long as this is empty.
  std::optional<int> milliseconds;
  std::vector<std::string> addresses;
};

}  // namespace tarvil::inline engine
