/*
 * Backs the small widgets around mode selection: the download of missing locations, the daily task
 * marks, the cover over the group mode and the tournament tabs. The check for missing scenes and
 * the download itself go through one shared coroutine, so both work from the same rule. Results
 * leave through signals, scene objects or the shared GameInfo. A pressed tournament tab passes
 * itself on to two other components, one of which stores its type while the other opens its
 * description.
 */
#include "metagame/mode_selection/mode_widgets.h"

#include "content/bundles/asset_bundles_manager.h"
#include "content/bundles/load_asset_bundle_utils.h"
#include "core/localization/localization.h"
#include "engine/reflect/enums.h"
#include "metagame/daily/model/daily_services.h"
#include "metagame/mode_selection/server_locations.h"
#include "social/groups/model/group_service.h"
#include "ui/download/download_assets_ui_service.h"

namespace tarvil::metagame {

TARVIL_REFLECT(DownloadAllGameScenes, Component) {
  TARVIL_FIELDS(onNeedLoad, onDownloaded);
  TARVIL_METHODS(OnStartDownloadAllScenes, CheckNeedLoad);
}

TARVIL_REFLECT(ModeSelectionLocationTasksUI, Component) {
  TARVIL_FIELDS(onTaskVisibleChanged, onTaskCompletedChanged);
  TARVIL_METHODS(OnLocationSelect);
}

TARVIL_REFLECT(ModeSelectionGroupModeDisable, Component) { TARVIL_FIELDS(rootLayerBlock); }
TARVIL_REFLECT(ModeSelectionType, Component) { TARVIL_FIELDS(battleType); }

TARVIL_REFLECT(ModeSelectionTornamentTypeTab, Component) {
  TARVIL_FIELDS(tournamentType, tournamentInfo, modeInfo);
  TARVIL_METHODS(Press);
}

TARVIL_REFLECT(ModeSelectionTornamentInfo, Component) {
  TARVIL_FIELDS(tournamentType);
  TARVIL_METHODS(SwitchTournamentType);
}

TARVIL_REFLECT(ModeSelectionModeInfo, Component) {
  TARVIL_FIELDS(textHeader, textDescription, showHideAnimation);
  TARVIL_METHODS(ShowDescriptionTornamentType, HideInfo);
}

namespace {

// Picks the server's locations that have a scene in the bundle info but can't be loaded yet. With
// locations A, B and C, scenes for A and B, and only A loadable, the result is B: C has no scene
// to fetch. Absent scene info gives an empty list, which both callers take as nothing to download.
Task<List<String>> GetScenesNeedLoad() {
  const auto scenes = co_await content::LoadAssetBundleUtils::LoadScenesInfoAsync();
  auto missing = List<String>::Empty();
  if (!scenes) co_return missing;
  for (const auto& location : ServerLocations()) {
    const String& name = location->name;
    const bool hasScene = scenes->sceneByLocation.Any([&](const auto& scene) { return scene->SceneName() == name; });
    if (hasScene && !content::AssetBundlesManager::IsSceneCanLoad(name)) missing.Add(name);
  }
  co_return missing;
}

}  // namespace

Task<> DownloadAllGameScenes::CheckNeedLoad() {
  const List<String> missing = co_await GetScenesNeedLoad();
  onNeedLoad.Invoke(!missing.empty());
}

Task<> DownloadAllGameScenes::DownloadAll() {
  const auto downloads = Services::Get<ui::DownloadAssetsUiService>();
  // Leaves before the completion callback below is replaced, so a running download keeps the one
  // it was started with.
  if (downloads->IsShowLoading()) co_return;
  const List<String> missing = co_await GetScenesNeedLoad();
  if (missing.empty()) co_return;
  // Set before the start, so that it is in place however soon the download completes.
  downloads->OnLoadCompleted = {this, &DownloadAllGameScenes::OnLoadCompleted};
  downloads->StartDownloadAllFiles(missing);
}

void DownloadAllGameScenes::OnLoadCompleted() {
  // Checks again instead of reporting false, so onNeedLoad stays true if a scene is still missing.
  // The check is not awaited, so onDownloaded may fire before its answer.
  CheckNeedLoad();
  onDownloaded.Invoke();
}

void ModeSelectionLocationTasksUI::OnEnable() {
  const auto tasks = Services::Get<DailyLocationTasksService>();
  // OnDisable clears the subscription, so enabling the widget again doesn't leave two listeners.
  if (tasks) subscriptions += tasks->AddTasksChangeListener({this, &ModeSelectionLocationTasksUI::Refresh});
}

void ModeSelectionLocationTasksUI::OnLocationSelect(const String& name) {
  location = name;
  Refresh();
}

void ModeSelectionLocationTasksUI::Refresh() {
  const auto tasks = Services::Get<DailyLocationTasksService>();
  // Until a location is selected, or without the service, neither signal fires and the bindings
  // keep their last state.
  if (location.empty() || !tasks) return;
  const auto task = tasks->GetTaskForLocation(location);
  onTaskVisibleChanged.Invoke(task != nullptr);
  // Completion is sent only when there is a task; otherwise the bindings just hear that nothing is
  // visible.
  if (task) onTaskCompletedChanged.Invoke(task->data->isComplete);
}

void ModeSelectionGroupModeDisable::OnEnable() {
  constexpr int32_t kSmallestGroup = 2;
  const auto groups = Services::Get<social::GroupService>();
  // The cover shows for 0 or 1 members and goes away from 2. The count is read only on enabling.
  if (groups && rootLayerBlock) rootLayerBlock->SetActive(groups->CountMembers() < kSmallestGroup);
}

void ModeSelectionTornamentTypeTab::Press() {
  if (tournamentInfo) tournamentInfo->SwitchTournamentType(sceneObject);
  if (modeInfo) modeInfo->ShowDescriptionTornamentType(this);
}

void ModeSelectionTornamentInfo::SwitchTournamentType(const Handle<SceneObject>& tab) {
  const auto typeTab = tab->GetComponent<ModeSelectionTornamentTypeTab>();
  // Assigns from right to left: the tab's type goes into the field and then into GameInfo, so the
  // two agree. An object without a tab component changes neither.
  if (typeTab) GameInfo::Get().SelectLocationInfo.TournamentType = tournamentType = typeTab->tournamentType;
}

void ModeSelectionModeInfo::ShowDescriptionTornamentType(const Handle<ModeSelectionTornamentTypeTab>& tab) {
  // The description is looked up by the enumerator's name, so renaming a TournamentType value also
  // changes the lookup. The empty header clears an old caption where there is a header text.
  SetText(Localization::GetModeSelectionDescription(EnumName(tab->tournamentType)), "");
  showHideAnimation->ShowWindow();
}

void ModeSelectionModeInfo::SetText(const String& description, const String& header) {
  textDescription->SetText(description);
  if (textHeader) textHeader->SetText(header);
}

}  // namespace tarvil::metagame
