#include "social/profile/profile_main.h"

#include "content/bundles/load_model_from_asset_bundles.h"
#include "core/analytics/analytics_service.h"
#include "core/game_state/game_info.h"
#include "core/game_state/lobby_authorization_service.h"
#include "core/game_state/update_events_from_server.h"
#include "engine/async/waits.h"
#include "engine/base/core/errors.h"
#include "engine/base/core/log.h"
#include "engine/base/text/text.h"
#include "network/client/network_controller.h"
#include "network/protocol/user_api.h"

namespace tarvil::social {

TARVIL_RECORD(PlayerAppearanceInfo, Record, armor, armorCamouflage, gun, gunCamouflage, addonName)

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

TARVIL_REFLECT(ProfileModelViewer, Component) {
  TARVIL_FIELDS(viewerCharacterModel);
  TARVIL_METHODS(SetModel, TestSetCurrent, TestModel);
}

TARVIL_REFLECT(AsyncExample, Component) { TARVIL_METHODS(StartTask); }

namespace {

bool SameName(const String& a, const String& b) { return a.IsNull() == b.IsNull() && a == b; }

int32_t HashOf(const String& text) { return text.IsNull() ? 0 : static_cast<int32_t>(std::hash<String>{}(text)); }

Ref<AccountInfo> Account() { return GameInfo::Get().AccountInfo; }

}  // namespace

bool PlayerAppearanceInfo::operator==(const PlayerAppearanceInfo& other) const {
  return SameName(armor, other.armor) && SameName(armorCamouflage, other.armorCamouflage) && SameName(gun, other.gun) &&
         SameName(gunCamouflage, other.gunCamouflage) && SameName(addonName, other.addonName);
}

int32_t PlayerAppearanceInfo::Hash() const {
  uint32_t hash = static_cast<uint32_t>(HashOf(armor));
  for (const String* next : {&armorCamouflage, &gun, &gunCamouflage, &addonName}) {
    hash = (hash * 397) ^ static_cast<uint32_t>(HashOf(*next));
  }
  return static_cast<int32_t>(hash);
}

String ProfileMain::GetPlayerUUID() {
  if (!player_uuid.empty()) return player_uuid;
  const Ref<AccountInfo> account = Account();
  return account ? account->yourUUID : String();
}

bool ProfileMain::IsMe(const String& playerUuid) {
  if (playerUuid.empty()) return true;
  const Ref<AccountInfo> account = Account();
  return account && account->yourUUID == playerUuid;
}

void ProfileMain::SetPlayerUUID(const String& uuid) {
  if (uuid.empty()) return;
  const bool isMe = IsMe(uuid);
  onPlayerUUID.Invoke(uuid);
  onIsMe.Invoke(isMe);
  (isMe ? onMeUUID : onAnotherUUID).Invoke(uuid);
  Analytics().SendStringEvent(isMe ? "open_self_profile" : "open_another_profile");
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
  player_uuid = String();
}

Ref<PlayerAppearanceInfo> ProfileMain::ToPlayerAppearanceInfo(const Ref<UserAboutReply>& about) {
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

void QueryAboutInfo::Query(const String& uuid) { Ask(uuid, ++latestRequest); }

Task<> QueryAboutInfo::Ask(String uuid, int32_t request) {
  const auto reply = co_await Network().SendAsync(ClientApi::user::about, {.uuid = uuid});
  // The screen may have turned to another player meanwhile.
  if (request != latestRequest || reply.HasError() || !reply.data) co_return;
  onReply.Invoke(reply.data);
}

void QueryAboutInfo::DebugSetValue() {
  ++latestRequest;
  onReply.Invoke(UserAboutReply{.uuid = "debug", .nickname = "Player", .avatar = "male1", .level = 1, .rankindex = 4});
}

String UppercaseText::Convert(const String& text) const { return text.empty() ? String("") : String(ToUpper(text)); }

Task<> ProfileModelViewer::PreloadAssets() {
  co_await content::LoadModelFromAssetBundles::PreloadAssetBundleAsync(
      {"Common", "HumanModels", "gun", "ImagesAssets"});
}

Task<> ProfileModelViewer::SetCurrentUserModel() {
  co_await PreloadAssets();
  if (viewerCharacterModel) co_await viewerCharacterModel->SetCurrentUserModel(true);
}

void ProfileModelViewer::SetModel(const Ref<PlayerAppearanceInfo>& info) {
  if (!info) return;
  const CancellationToken token = taskCancellationToken.Restart();
  SetModelAsync(info->armor, info->armorCamouflage, info->gun, info->gunCamouflage, info->addonName, token);
}

Task<> ProfileModelViewer::SetModelAsync(String armor, String armorCamouflage, String gun, String gunCamouflage,
                                         String addonName, CancellationToken token) {
  const Handle<inventory::ViewerCharacterModel> viewer = viewerCharacterModel;
  if (!viewer) co_return;
  // A cancelled load leaves him unseen: the load that replaced it shows him again.
  viewer->sceneObject->SetLocalScale(Vector3(0));
  viewer->DestroyModel();
  co_await NextFrame();
  if (token.IsCancelled()) co_return;
  co_await PreloadAssets();
  if (token.IsCancelled()) co_return;
  co_await viewer->SetModelByInfo(armor, armorCamouflage, gun, gunCamouflage, addonName, token);
  if (token.IsCancelled()) co_return;
  viewer->isShow = true;
  co_await NextFrame();
  if (token.IsCancelled()) co_return;
  viewer->ShowCamera();
  co_await NextFrame();
  if (token.IsCancelled()) co_return;
  viewer->sceneObject->SetLocalScale(Vector3(1));
}

void ProfileModelViewer::TestModel() { SetModel(PlayerAppearanceInfo{.armor = "ranger", .gun = "svk"}); }

Task<> AsyncExample::RunTask() {
  if (hasThrown) co_return;
  Log::Info("Started task...");
  co_await Delay(1);
  hasThrown = true;
  throw std::runtime_error("the example task fails once");
}

void ProfileModelViewer::StopAndClear() {
  taskCancellationToken.Restart();
  if (viewerCharacterModel) viewerCharacterModel->DestroyModel();
}

}  // namespace tarvil::social
