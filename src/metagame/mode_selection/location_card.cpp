/*
 * Fills a location's card and decides which of its three states it shows. `SetInfo` stores the
 * location and draws the card; `RefreshInfo` draws it again from what is stored, so it needs an
 * earlier `SetInfo`. The player count and the lock come from the server's list, looked up by name
 * at each refresh, while the texts come from the stored description.
 */
#include "metagame/mode_selection/location_card.h"

#include "content/bundles/asset_bundles_manager.h"
#include "core/game_state/game_info.h"
#include "engine/base/text/format.h"
#include "engine/base/text/text.h"
#include "engine/reflect/enums.h"
#include "metagame/mode_selection/server_locations.h"
#include "network/stats/typed_client_stats.h"

namespace tarvil::metagame {

TARVIL_REFLECT(ModeSelectionLockLevel, Component) { TARVIL_FIELDS(needRankImage, onRankNeeded); }

TARVIL_REFLECT(ModeSelectionInfoByMode, Component) {
  TARVIL_FIELDS(rootControls, battleType, mapNameLabel, difficultyLabel, maxPlayers, lockLevel, ImageEffect,
                buttonDownloadScene, buttonStartScene, groupXtoXLocalized, onLocationName);
  TARVIL_METHODS(PressCard, OnPressButtonInfo, OnDownloadLevelAssetBundle, PressButtonBattle);
}

namespace {

// An unknown location or account counts as open. An account without stats has rank 1, so a
// location with `minPlayerLevel` 5 is locked for it and one with 1 is open. A rank equal to the
// minimum is enough.
bool IsLocked(const Ref<LocationDescriptionFromServer>& location) {
  constexpr int32_t kRankWhenUnknown = 1;
  const auto& account = GameInfo::Get().AccountInfo;
  if (!location || !account) return false;
  const int32_t rank =
      account->stats ? account->stats->Get(TypedClientStats::rankindex, kRankWhenUnknown) : kRankWhenUnknown;
  return rank < location->minPlayerLevel;
}

}  // namespace

void ModeSelectionLockLevel::ShowLockLevel(int32_t rankIndex) {
  needRankImage->SetRank(rankIndex);
  onRankNeeded.Invoke(rankIndex);
  sceneObject->Show();
}

void ModeSelectionInfoByMode::SetInfo(Ref<LocationDescriptionFromServer> description,
                                      Handle<content::SceneByServerLocation> scenes, BattleType newType) {
  location = std::move(description);
  scenesByServer = std::move(scenes);
  type = newType;
  RefreshInfo();
}

// `ShowScene` has to run before `SetButtonLoadLevel`, which checks the `sceneName` found there.
// Both buttons are hidden before the lock is decided, so a locked card offers neither.
void ModeSelectionInfoByMode::RefreshInfo() {
  onLocationName.Invoke(location->name);
  battleType->SetText(ToUpper(Localization::GetModeSelection(EnumName(type))));
  mapNameLabel->SetText(ToUpper(Localization::GetGameLevel(location->name)));
  difficultyLabel->SetText(ToUpper(Localization::GetGameLevel(location->difficulty)));
  maxPlayers->SetText(PlayerCount());
  ShowScene();
  buttonDownloadScene->Hide();
  buttonStartScene->Hide();
  if (!SwitchLockLevel()) SetButtonLoadLevel();
}

void ModeSelectionInfoByMode::ShowScene() {
  ImageEffect->sceneObject->Show();
  // Without a table or an entry for this location, the name and pictures set earlier stay as they
  // are.
  const auto scene = scenesByServer ? scenesByServer->Find(location->name) : nullptr;
  if (!scene) return;
  sceneName = scene->SceneName();
  if (scene->imagesPreviewScenes) ImageEffect->ShowImages(scene->imagesPreviewScenes);
}

// Gives "X" for a location that the server's list lacks. Otherwise a `maxPlayer` of 10 gives "10",
// or, with `ShowMaxGroupPlayer` set, a `maxPlayerGroup` of 5 gives "5 vs 5".
String ModeSelectionInfoByMode::PlayerCount() const {
  const auto known = FindServerLocation(location->name);
  if (!known) return "X";
  if (!ShowMaxGroupPlayer) return ToText(known->maxPlayer);
  return Format(groupXtoXLocalized.ToString(), known->maxPlayerGroup, known->maxPlayerGroup);
}

bool ModeSelectionInfoByMode::SwitchLockLevel() {
  // Uncovers the card first, so that a lock from an earlier refresh goes away once the player's
  // rank is high enough.
  lockLevel->Hide();
  const auto known = FindServerLocation(location->name);
  if (!IsLocked(known)) return false;
  // `known` cannot be null here, because `IsLocked` is false for a null location.
  lockLevel->ShowLockLevel(known->minPlayerLevel);
  return true;
}

void ModeSelectionInfoByMode::SetButtonLoadLevel() {
  // One of the two buttons is shown, never both: start when the scene can be loaded, download when
  // it cannot.
  const bool isOnDevice = content::AssetBundlesManager::IsSceneCanLoad(sceneName);
  buttonStartScene->SetActive(isOnDevice);
  buttonDownloadScene->SetActive(!isOnDevice);
}

}  // namespace tarvil::metagame
