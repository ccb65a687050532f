/*
 * Builds a card for each location that may be shown, keeps track of the one in focus, and answers
 * the cards' buttons. `InitLocations` loads the server's constants, then the table of scenes, and
 * only then creates the cards. From there on the focus scroller reports each change to
 * `OnSwitchFocusCenter`, which stores and announces the choice. Enabling the component and
 * finishing a download both refresh the existing cards without building them again.
 */
#include "metagame/mode_selection/locations_scroller.h"

#include "content/bundles/load_asset_bundle_utils.h"
#include "core/analytics/analytics_service.h"
#include "core/motion/tools.h"
#include "core/settings/saved_settings.h"
#include "engine/async/waits.h"
#include "engine/base/core/errors.h"
#include "engine/reflect/enums.h"
#include "metagame/mode_selection/server_locations.h"
#include "ui/download/download_assets_ui_service.h"

namespace tarvil::metagame {

TARVIL_REFLECT(ModeSelectionLocationsScroller, Component) {
  TARVIL_FIELDS(modeSelectionInfoByModeTemplate, rootScroller, scrollerFocusCenter, infiniteScroll, battleType,
                showMaxGroupPlayer, battleQueryUi, modalQuestionWindow, textHeaderWindowInfo, onLocationSelected,
                testInitLocationsServerFromJson);
  TARVIL_METHODS(OnInitItems, RefreshCards);
}

void ModeSelectionLocationsScroller::OnInitItems() {
  Log::Info("OnInitItems");
  InitLocations();
}

Task<> ModeSelectionLocationsScroller::InitLocations() {
  // Runs however the coroutine ends, so `IsInit` means that the attempt is over, not that there
  // are cards. Without a table of scenes, none are created.
  const ScopeGuard done([this] { isInit = true; });
  if (!testInitLocationsServerFromJson || !testInitLocationsServerFromJson->IsEnabled()) {
    co_await Services::Get<PreloadServerConstantsService>()->LoadDataFromServer();
  }
  if (const auto scenes = co_await content::LoadAssetBundleUtils::LoadScenesInfoAsync()) CreateLocationItems(scenes);
}

void ModeSelectionLocationsScroller::CreateLocationItems(const Handle<content::SceneByServerLocation>& scenes) {
  // The old cards are destroyed at once, before new ones are added under the same parent, so the
  // two sets do not mix.
  for (const auto& child : rootScroller->Children()) child->DestroyNow();
  itemsScroller = List<Card>::Empty();
  // Locations open to the lowest ranks come first. One without an entry in the table, or whose
  // entry is not marked for this scene, gets no card.
  for (const auto& location : ServerLocations().SortedBy([](const auto& each) { return each->minPlayerLevel; })) {
    const auto scene = scenes->Find(location->name);
    if (scene && scene->isShowInModeSelectionScene) itemsScroller.Add(CreateCard(location, scenes));
  }

  const String remembered = SavedSettings::Instance()->modeSelectionLastScene;
  // Replaces a handle to a card that was just destroyed. It is null when the remembered location
  // has no card now, and `JumpToFocus` then takes the first.
  itemInFocus = itemsScroller.Find([&](const Card& card) { return card->GetLocationName() == remembered; });
  scrollerFocusCenter->Init(itemsScroller.Select([](const Card& card) { return card->sceneObject; }));
  scrollerFocusCenter->OnSwitchFocus = {this, &ModeSelectionLocationsScroller::OnSwitchFocusCenter};
  JumpToFocus();
}

Handle<ModeSelectionInfoByMode> ModeSelectionLocationsScroller::CreateCard(
    const Ref<LocationDescriptionFromServer>& location, const Handle<content::SceneByServerLocation>& scenes) {
  const auto object = Tools::CreateInstance(modeSelectionInfoByModeTemplate->sceneObject, rootScroller);
  object->name = location->name;
  const Card card = object->GetComponent<ModeSelectionInfoByMode>();
  // Must be set before `SetInfo`, which draws the player count straight away.
  card->ShowMaxGroupPlayer = showMaxGroupPlayer;
  card->SetInfo(location, scenes, battleType);
  card->OnPressCard = {this, &ModeSelectionLocationsScroller::OnPressCard};
  card->OnPressInfo = {this, &ModeSelectionLocationsScroller::OnPressInfo};
  card->OnPressDownloadLevelAssetBundle = {this, &ModeSelectionLocationsScroller::OnPressDownloadLevelAssetBundle};
  card->OnPressButtonBattle = {this, &ModeSelectionLocationsScroller::OnPressButtonBattle};
  return card;
}

// On a first enable the cards may still be loading. `JumpToFocus` then returns at once, and
// `CreateLocationItems` calls it again when they exist.
void ModeSelectionLocationsScroller::OnEnable() {
  RefreshCards();
  RefocusNextFrame();
}

void ModeSelectionLocationsScroller::RefreshCards() {
  for (const Card& card : itemsScroller) card->RefreshInfo();
}

Routine ModeSelectionLocationsScroller::RefocusNextFrame() {
  co_await NextFrame();
  JumpToFocus();
}

void ModeSelectionLocationsScroller::JumpToFocus() {
  if (itemsScroller.empty()) return;
  infiniteScroll->Init();
  // `itemInFocus` is not changed here, even when the first card stands in for it. That is left to
  // `OnSwitchFocusCenter`.
  scrollerFocusCenter->SetTarget((itemInFocus ? itemInFocus : itemsScroller.First())->sceneObject, /*force=*/true);
}

void ModeSelectionLocationsScroller::OnPressCard(const Card& card) {
  // A press on a side card only brings it to the middle, and a press on the focused card does
  // nothing.
  if (card != itemInFocus) scrollerFocusCenter->SetTarget(card->sceneObject);
}

void ModeSelectionLocationsScroller::OnSwitchFocusCenter(const Handle<SceneObject>& card) {
  itemInFocus = card->GetComponent<ModeSelectionInfoByMode>();
  // This is the name that `CreateLocationItems` looks for the next time it builds the cards. It is
  // saved at each switch, so it does not depend on an orderly exit.
  SavedSettings::Instance()->modeSelectionLastScene = itemInFocus->GetLocationName();
  SavedSettings::Save();
  onLocationSelected.Invoke(itemInFocus->GetLocationName());
}

void ModeSelectionLocationsScroller::OnPressButtonBattle(const Card& card) {
  battleQueryUi->RequestBattle(card->GetLocationName(), card->GetBattleType());
  Analytics().SendParamDict("press_start_battle", {{"locationName", card->GetLocationName()},
                                                   {"battleType", EnumName(card->GetBattleType())}});
}

void ModeSelectionLocationsScroller::OnPressInfo(const Card& card) {
  modalQuestionWindow->Show(Localization::GetModeSelectionDescription(EnumName(card->GetBattleType())),
                            textHeaderWindowInfo.ToString(), ui::WindowButton::Ok);
}

void ModeSelectionLocationsScroller::OnPressDownloadLevelAssetBundle(const Card& card) {
  const auto downloads = Services::Get<ui::DownloadAssetsUiService>();
  // Set before the download starts, so that a completion reported right away is not missed.
  downloads->OnLoadCompleted = {this, &ModeSelectionLocationsScroller::OnPreloadCompeted};
  downloads->StartDownloadAllFiles({card->GetSceneName()});
  Log::Info("{}", card->GetSceneName());
}

void ModeSelectionLocationsScroller::OnPreloadCompeted() {
  Services::Get<ui::DownloadAssetsUiService>()->HideWindow();
  // Each card checks again whether its scene can be loaded, which turns the download button into
  // the start button.
  RefreshCards();
  // The focus has not moved, but this announces the location again, so that listeners can react
  // now that the download has ended. The focused card need not be the one whose button was
  // pressed.
  if (itemInFocus) OnSwitchFocusCenter(itemInFocus->sceneObject);
  Log::Info("OnLoadCompleted");
}

}  // namespace tarvil::metagame
