#pragma once

#include "core/services/services.h"
#include "network/events/events_from_server.h"
#include "network_support/scripted_servers.h"
#include "support/world_test.h"

namespace tarvil {

/// A test with the service registry, the real network controller and scripted servers. No service exists until the
/// test makes it, and no connection until it connects.
///
///     const auto clans = Services::Add(ServiceTemplates::CreateServiceByTypeDontDestroy<ClanService>());
///     servers.Reply("clan.get_members", R"({"list": []})");
///     Connect();
///     Push("clan_crud", R"({"create": {"uuid": "c1"}})");
///     EXPECT_EQ(servers.Requests("clan.get_members").size(), 1u);
class NetworkTest : public WorldTest {
 protected:
  // These settle before they return.
  void Connect(ServerType type = ServerType::LobbyServer) {
    Network().ConnectToServer({"ws://scripted/client", type});
    Settle();
  }
  void Drop(ServerType type = ServerType::LobbyServer) {
    servers.Drop(type);
    Settle();
  }
  void Push(const std::string& event, const Json& data = nullptr, ServerType from = ServerType::LobbyServer) {
    servers.Push(event, data, from);
    Settle();
  }
  void Push(const std::string& event, const char* json, ServerType from = ServerType::LobbyServer) {
    Push(event, Json::Parse(json), from);
  }

  /// Steps until all scripted replies and pushed events have arrived, and so has whatever they set off.
  void Settle() {
    constexpr int kQuietFrames = 3;
    constexpr int kMostFrames = 10'000;
    for (int quiet = 0, frames = 0; quiet < kQuietFrames; ++frames) {
      if (frames == kMostFrames) throw std::logic_error("The traffic never ends.");
      const int before = servers.Activity();
      Network().GetEventsFromServer().WaitUntilParsed();
      Step();
      quiet = servers.Activity() == before ? quiet + 1 : 0;
    }
  }

  ScriptedServers servers{StartedNetwork()};

 private:
  static NetworkController& StartedNetwork() {
    Services::InitServices();
    return Network();
  }
};

}  // namespace tarvil
