/*
 * Feeds the settings screen with the account's uuid, the client version and the saved settings
 * record, and counts the presses that bring up a text. ClientInfo shows the account at hand and
 * then follows its updates, while SavedSettingsUI reloads when the record's property reports. Both
 * listen only while enabled.
 */
#include "shop_tools/settings/settings_main.h"

#include "core/game_state/game_info.h"
#include "core/game_state/update_events_from_server.h"
#include "core/services/services.h"

namespace tarvil::shop_tools {

TARVIL_REFLECT(SettingsMain, ui::PreloadSceneBase) {}

TARVIL_REFLECT(ClientInfo, Component) {
  TARVIL_FIELDS(playerUUID, clientVersion, buildInfoAsset);
  TARVIL_METHODS(UpdateAccountInfo);
}

TARVIL_REFLECT(SavedSettingsUI, Component) {
  TARVIL_FIELDS(settings);
  TARVIL_METHODS(Reload, SwitchDebug);
}

TARVIL_REFLECT(AboutWindow, Component) {
  TARVIL_FIELDS(textAbout, needCountToPressShow);
  TARVIL_METHODS(OnCounterPressShow);
}

void ClientInfo::OnEnable() {
  enabledSubscriptions +=
      UpdateEventsFromServer::Get().OnAccountInfoUpdate.Subscribe(this, &ClientInfo::UpdateAccountInfo);
  // Shows the account already held, without waiting for the next update.
  UpdateAccountInfo(GameInfo::Get().AccountInfo);
  UpdateVersion();
}

void ClientInfo::UpdateAccountInfo(const Ref<AccountInfo>& account) {
  if (account) playerUUID.Invoke(account->yourUUID);
}

Task<> ClientInfo::UpdateVersion() {
  if (!buildInfoAsset) co_return;
  // The local reference keeps the asset in use across the wait, even if the field is changed
  // meanwhile.
  const Ref<BuildInfoAsset> asset = buildInfoAsset;
  const String version = co_await asset->GetVersion();
  clientVersion.Invoke(version);
}

void SavedSettingsUI::OnEnable() {
  subscriptions += SavedSettings::InstanceProp().Subscribe(this, [this](const Ref<SavedSettings>&) { Reload(); });
}

void SavedSettingsUI::SwitchDebug() {
  const Ref<SavedSettings> current = SavedSettings::Instance();
  current->debug = !current->debug;
  SavedSettings::Save(current);
}

void AboutWindow::OnCounterPressShow() {
  // With the default of 4, three presses only count; the fourth resets the counter and shows the
  // text.
  if (++currentPress < needCountToPressShow) return;
  currentPress = 0;
  Services::SystemMessage(textAbout, true);
}

}  // namespace tarvil::shop_tools
