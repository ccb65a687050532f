/*
 * Checks how the loss, delay and return of the lobby connection reach the player, with a scripted
 * server and simulated time. The fixture sets up the interface and the reconnecting watchdog and
 * then connects; cases break or feed that connection, step time forward and look at the windows,
 * the request counts and the labels.
 */
#include "core/services/service_templates.h"
#include "engine/platform/outside/pinger.h"
#include "engine/ui/text/text.h"
#include "network/protocol/model_api.h"
#include "network_support/network_test.h"
#include "scene_support/scene_source.h"
#include "ui/connection/connection_state_views.h"
#include "ui/connection/reconnect_service.h"
#include "ui/prices/crystal_cost.h"
#include "ui/service/ui_service.h"

namespace tarvil::ui {
namespace {

class LobbyConnection : public NetworkTest {
 protected:
  // Members are initialised before this body runs, so the interface and the watchdog are already
  // there when the connection is made.
  LobbyConnection() { Connect(); }

  bool IsBlocked() const { return ui->waitIndicator->sceneObject->IsActiveSelf(); }
  static bool IsConnected() { return Network().IsConnectToServer(ServerType::LobbyServer); }

  const Handle<UiService> ui = Services::Add(ServiceTemplates::CreateServiceFromTemplate<UiService>());
  const Handle<ReconnectService> watchdog = ServiceTemplates::CreateServiceFromTemplate<ReconnectService>();
};

TEST_F(LobbyConnection, ASwitchedOffInterfaceShowsOnlyTheErrorsOfWrappedSends) {
  Network().SendWithBlocking(ClientApi::model::model_config, {});
  EXPECT_TRUE(IsBlocked());
  ui->IsEnableUi.Set(false);
  EXPECT_FALSE(IsBlocked());
  servers.Fail("model.config", 110);
  Settle();
  EXPECT_FALSE(ui->modalQuestionWindow->IsShow());

  // The scripted failure still stands, so this send fails too; its success callback must not run,
  // and the error is shown though the interface is off.
  Network().Send(ClientApi::model::model_config, ui->WrapSend<ModelConfig>([] { FAIL(); }, true, false));
  EXPECT_FALSE(IsBlocked());
  Settle();
  EXPECT_TRUE(ui->modalQuestionWindow->IsShow());
}

TEST_F(LobbyConnection, TheFourthDropInARowShowsTheWindowAndASuccessStartsOver) {
  for (int round = 0; round < 2; ++round) {
    const size_t before = servers.Connects().size();
    servers.refusesConnections = true;
    Drop();
    StepFor(5);
    EXPECT_FALSE(watchdog->disconnectWindow->IsShow());
    StepFor(2);
    EXPECT_TRUE(watchdog->disconnectWindow->IsShow());
    // The drop itself and these three refused attempts make the four. The count is taken anew each
    // round, because the reconnection that ends a round is a connection as well.
    EXPECT_EQ(servers.Connects().size(), before + 3);

    servers.refusesConnections = false;
    StepFor(2);
    EXPECT_TRUE(IsConnected());
    EXPECT_FALSE(watchdog->disconnectWindow->IsShow());
  }
}

TEST_F(LobbyConnection, APingOverTheLimitCountsAsADrop) {
  auto& ping = Network().GetPingToServerProp(ServerType::LobbyServer);
  // The limit itself, 3000, is still within bounds.
  ping.Set(3000);
  EXPECT_TRUE(IsConnected());
  ping.Set(3001);
  EXPECT_FALSE(IsConnected());
  StepFor(3);
  EXPECT_TRUE(IsConnected());
}

TEST_F(LobbyConnection, ASignInElsewhereStopsReconnectingUntilThePlayerAsks) {
  Push("session_disconnect", R"({"cause": "other"})");
  EXPECT_FALSE(world.IsQuitRequested());
  Push("session_disconnect", R"({"cause": "connect_from_antoher_device"})");
  EXPECT_TRUE(world.IsQuitRequested());
  Drop();
  // The case above is connected again within 3 seconds of its drop, so 5 seconds offline show that
  // the watchdog has stopped.
  StepFor(5);
  EXPECT_FALSE(IsConnected());

  watchdog->errorNetworkWindow->OnPressButton(ModalQuestionWindow::kCenter);
  StepFor(1);
  EXPECT_TRUE(IsConnected());
}

TEST_F(LobbyConnection, APingViewShowsTheWaitAndStartsOverWithoutAnAnswer) {
  auto& pinger = Pinger::Use<ScriptedPinger>();
  LoadSceneSource(R"([{name: Ping, components: [Text, {PingUI: {address: localhost, onPing: "@:Text.text"}}]}])");
  const auto shown = [] { return std::stoi(ComponentOn<Text>("Ping")->GetText()); };
  ASSERT_TRUE(StepUntil([&] { return !pinger.addresses.empty(); }));
  StepFor(1.5f);
  EXPECT_NEAR(shown(), 1000, 20);
  StepFor(1.5f);
  EXPECT_EQ(pinger.addresses.size(), 2u);
  pinger.milliseconds = 42;
  Step();
  EXPECT_EQ(shown(), 42);
}

TEST_F(LobbyConnection, ACrystalPriceTellsOnlyOfChanges) {
  const auto label = Spawn<CrystalCostLabel>();
  std::vector<bool> enough;
  label->onEnoughChange.Subscribe([&](bool value) { enough.push_back(value); });
  label->SetValue(15);
  for (const int crystals : {10, 15, 30}) {
    Push("event.account_info.changed", Json{{"stats", Json::Array{Json{{"stat", "crystals"}, {"value", crystals}}}}});
  }
  // Against a price of 15 the balances 10, 15 and 30 give false, true and true: an equal balance
  // is enough, and the repeated true is not told.
  EXPECT_THAT(enough, testing::ElementsAre(false, true));
  EXPECT_FALSE(label->IsFree());
}

}  // namespace
}  // namespace tarvil::ui
