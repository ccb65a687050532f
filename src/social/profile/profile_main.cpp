/*
 * Settles whose profile the screen shows and announces that uuid through events, from which the
 * widgets load their own data. On entry the uuid comes from the back stack memory into the static
 * `player_uuid`; `UpdatePlayerUUID` turns an empty one into the account's own, and `SetPlayerUUID`
 * raises the events. While the component is enabled, an account update runs the last two steps
 * again for the own profile. `QueryAboutInfo` stands apart: it fetches a public record and hands
 * it to its listeners, and `ToPlayerAppearanceInfo` reduces such a record to the names the model
 * viewer needs.
 */
#include "social/profile/profile_main.h"

#include "core/analytics/analytics_service.h"
#include "core/game_state/game_info.h"
#include "core/game_state/lobby_authorization_service.h"
#include "core/game_state/update_events_from_server.h"
#include "engine/base/text/text.h"
#include "network/client/network_controller.h"
#include "network/protocol/user_api.h"

namespace tarvil::social {

TARVIL_REFLECT(ProfileMain, ui::PreloadSceneBase) {
  TARVIL_FIELDS(onPlayerUUID, onIsMe, onMeUUID, onAnotherUUID);
  TARVIL_METHODS(UpdatePlayerUUID, SetPlayerUUID, OnChange, ToPlayerAppearanceInfo);
}

TARVIL_REFLECT(QueryAboutInfo, Component) {
  TARVIL_FIELDS(onReply);
  TARVIL_METHODS(Query, DebugSetValue);
}

TARVIL_REFLECT(UserAboutBindSourceUI, ui::BindDataSourceUI<UserAboutReply>) {}

TARVIL_REFLECT(UppercaseText, Asset) { TARVIL_METHODS(Convert); }

namespace {

Ref<AccountInfo> Account() { return GameInfo::Get().AccountInfo; }

}  // namespace

String ProfileMain::GetPlayerUUID() {
  if (!player_uuid.empty()) return player_uuid;
  const Ref<AccountInfo> account = Account();
  return account ? account->yourUUID : String();
}

// Without account info, an empty uuid still counts as the own one, while a given uuid counts as
// another player's.
bool ProfileMain::IsMe(const String& playerUuid) {
  if (playerUuid.empty()) return true;
  const Ref<AccountInfo> account = Account();
  return account && account->yourUUID == playerUuid;
}

void ProfileMain::SetPlayerUUID(const String& uuid) {
  // The uuid is empty here when the own profile opens before the account info is there. Nothing is
  // raised then; the next account update comes back through `OnChange`.
  if (uuid.empty()) return;
  const bool isMe = IsMe(uuid);
  onPlayerUUID.Invoke(uuid);
  onIsMe.Invoke(isMe);
  (isMe ? onMeUUID : onAnotherUUID).Invoke(uuid);
  Analytics().SendStringEvent(isMe ? "open_self_profile" : "open_another_profile");
}

void ProfileMain::Request(const String& uuid) { shown.Request(uuid); }

void ProfileMain::OnEnterPreloadScene() {
  // Back from a screen that this one opened (a private talk, say), it shows again whom it showed.
  player_uuid = shown.Enter();
  // Reads `player_uuid`, so it has to follow the assignment.
  UpdatePlayerUUID();
}

void ProfileMain::OnChange() {
  if (LobbyAuthorizationService::Get().IsAuthorized() && IsMe(player_uuid)) UpdatePlayerUUID();
}

void ProfileMain::OnEnable() {
  enabledSubscriptions += UpdateEventsFromServer::Get().OnAccountInfoUpdate.Subscribe(
      this, [this](const Ref<AccountInfo>&) { OnChange(); });
}

void ProfileMain::OnDisable() {
  enabledSubscriptions.Clear();
  // The field is static and would outlive the screen; emptied, it means the own profile again.
  player_uuid = String();
}

Ref<PlayerAppearanceInfo> ProfileMain::ToPlayerAppearanceInfo(const Ref<UserAboutReply>& about) {
  // The result is never null, even without a record, because `SetModel` ignores a null info and
  // would leave the old model standing.
  Ref<PlayerAppearanceInfo> info = PlayerAppearanceInfo{};
  if (!about) return info;
  if (const auto& rifle = about->currentRifle) {
    if (rifle->rifle) info->gun = rifle->rifle->name;
    if (rifle->installedCamo && rifle->installedCamo->camo) info->gunCamouflage = rifle->installedCamo->camo->name;
  }
  if (const auto& armor = about->currentArmor) {
    if (armor->armor) info->armor = armor->armor->name;
    if (armor->installedCamo && armor->installedCamo->camo) info->armorCamouflage = armor->installedCamo->camo->name;
    if (armor->installedAddon && armor->installedAddon->addon) info->addonName = armor->installedAddon->addon->name;
  }
  return info;
}

void QueryAboutInfo::Query(const String& uuid) { Ask(uuid, latest.Restart()); }

// `uuid` is taken by value because the coroutine still runs after `Query` has returned.
Task<> QueryAboutInfo::Ask(String uuid, CancellationToken request) {
  const auto reply = co_await Network().SendAsync(ClientApi::user::about, {.uuid = uuid});
  // The screen may have turned to another player meanwhile.
  if (request.IsCancelled() || reply.HasError() || !reply.data) co_return;
  onReply.Invoke(reply.data);
}

void QueryAboutInfo::DebugSetValue() {
  // Outdates a request under way, whose reply would otherwise replace the sample.
  latest.Restart();
  onReply.Invoke(UserAboutReply{.uuid = "debug", .nickname = "Player", .avatar = "male1", .level = 1, .rankindex = 4});
}

String UppercaseText::Convert(const String& text) const { return text.empty() ? String("") : String(ToUpper(text)); }

}  // namespace tarvil::social
