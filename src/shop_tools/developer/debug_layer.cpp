/*
 * Small components for the developers' layer: they load it, show or hide its parts and report on
 * the client. Whether the layer is loaded and whether its buttons show are static flags, so both
 * outlive the scene objects that use them.
 */
#include "shop_tools/developer/debug_layer.h"

#include "battle/matchmaking/model/current_game_status.h"
#include "core/game_state/game_info.h"
#include "engine/assets/scene_loader.h"
#include "engine/async/time.h"
#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"
#include "network/diagnostics/client_metrics.h"
#include "network/protocol/user_api.h"

namespace tarvil::shop_tools {

TARVIL_REFLECT(HideIsNoDebug, Component) {}
TARVIL_REFLECT(LoadDebugLayer, Component) {}
TARVIL_REFLECT(DebugIfDestroy, Component) {}
TARVIL_REFLECT(DebugShowHide, Component) {
  TARVIL_FIELDS(rootDebugButtons);
  TARVIL_METHODS(OnPressButton);
}
TARVIL_REFLECT(InfoClient, Component) { TARVIL_FIELDS(timeUpdate, infoText); }
TARVIL_REFLECT(InfoAccount, Component) {}
TARVIL_REFLECT(ClientMetricsUI, Component) { TARVIL_METHODS(DumpToConsole); }

void HideIsNoDebug::OnEnable() {
  // Runs at each enabling, so outside debug builds an object that is switched on again goes
  // straight off.
  if (!GlobalValues::IsDebug()) sceneObject->SetActive(false);
}

void LoadDebugLayer::OnCreate() {
  // `std::exchange` sets the flag and returns its old value, so the first caller loads and later
  // ones return. Because it is set before the load ends, a second component created meanwhile does
  // not start another.
  if (std::exchange(debugLayerIsLoad, true)) return;
  SceneLoader::LoadAsync(kSceneName, LoadMode::Additive);
}

void DebugShowHide::OnCreate() {
  if (rootDebugButtons) rootDebugButtons->SetActive(isShow);
}

void DebugShowHide::OnPressButton() {
  isShow = !isShow;
  if (rootDebugButtons) rootDebugButtons->SetActive(isShow);
}

String InfoClient::Describe() {
  std::string text;
  // Every line ends with a newline, the last one included.
  const auto addLine = [&text](std::string_view line) { text.append(line).push_back('\n'); };
  if (Network().IsConnectToServer(ServerType::Authorization)) addLine("AU");
  if (Network().IsConnectToServer(ServerType::LobbyServer)) addLine("LS");
  if (Network().IsConnectToServer(ServerType::GameServer)) addLine("GS");
  const Ref<AccountInfo>& account = GameInfo::Get().AccountInfo;
  if (account && !account->yourUUID.empty()) addLine("yourUUID - " + std::string(account->yourUUID));
  const String battleUuid = battle::CurrentGameStatus::Get()->GetBattleUuid();
  if (!battleUuid.empty()) addLine("battleUuid - " + std::string(battleUuid));
  return text;
}

void InfoClient::OnUpdate() {
  // Starts at 0, so the first frame with a positive delta refreshes the text. With `timeUpdate` 1
  // and frames of 0.4 s the count then goes 0.6, 0.2, -0.2 and refreshes on the third; the 0.2 s
  // overshoot is not carried over.
  currentTime -= Time::Delta();
  if (currentTime >= 0) return;
  currentTime = timeUpdate;
  if (infoText) infoText->SetText(Describe());
}

void ClientMetricsUI::DumpToConsole() {
  const String metrics = ClientMetrics::Instance().ToString();
  Log::Info("{}", metrics);
  Network().Send(ClientApi::user::send_metrics, metrics);
}

}  // namespace tarvil::shop_tools
