/*
 * Turns achievement records into list rows and lets the player take a waiting reward.
 * AchievementsTab gets the list once and hands it to the scroller, which builds the rows; from
 * then on a row redraws itself from the service's updates for its own name. A press on a row
 * travels back through the callbacks to the tab, which looks up the record, opens the accept
 * window and, once accepted, sends the request. The reply to it only feeds analytics.
 */
#include "metagame/achievements/achievements_ui.h"

#include <algorithm>

#include "core/analytics/analytics_service.h"
#include "core/localization/localization.h"
#include "core/services/services.h"
#include "engine/async/waits.h"
#include "engine/base/text/format.h"
#include "network/client/network_controller.h"
#include "network/protocol/reward_api.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::metagame {

TARVIL_REFLECT(LabelCountRewardCrystals, Component) {
  TARVIL_FIELDS(label, format);
  TARVIL_METHODS(ShowReward, HideReward);
}
TARVIL_REFLECT(AchievementScrollerItem, ui::ScrollerItemBase) {
  TARVIL_FIELDS(icon, nameLabel, descriptionLabel, levelLabel, progressLabel, progressLine, progress, getRewardButton,
                lockSymbol, completedLabel, rewardLabel);
  TARVIL_METHODS(OnPressButtonGetAchievement);
}
TARVIL_REFLECT(AchievementsScroller, ui::ScrollerBase<AchievementScrollerItem>) {}
TARVIL_REFLECT(AchievementsAcceptWindow, Component) {
  TARVIL_FIELDS(modalWindow, imagesMedals, nameLabel, rewardLabel, image);
  TARVIL_METHODS(OnPressButtonAccept);
}
TARVIL_REFLECT(AchievementsTab, Component) {
  TARVIL_FIELDS(scroller, images, achievementsAcceptWindow);
  TARVIL_METHODS(Init);
}
TARVIL_REFLECT(AchievementsMain, ui::PreloadSceneBase) { TARVIL_FIELDS(achievementsTab); }
TARVIL_REFLECT(AchievementsTest, Component) {
  TARVIL_FIELDS(itemName, value, level, nextLevelValue, levelTaken, rewardCrystals);
  TARVIL_METHODS(CreateItems, UpdateItems, UpdateTestItems);
}

namespace {

constexpr Color kLocked{0, 0, 0, 1};
constexpr Color kOpen{1, 1, 1, 1};

}  // namespace

void LabelCountRewardCrystals::ShowReward(int32_t count) {
  sceneObject->Show();
  label->SetText(format ? format->FormatInt(count) : Format("{0}", count));
}

float AchievementScrollerItem::ProgressFill(const AchievementUpdateData& achievement) {
  const int32_t needed = achievement.nextLevelValue.value_or(0);
  // With nothing to reach the bar is empty, not a division by zero.
  if (needed <= 0) return 0;
  // A value past the target is capped: 30 of 20 gives 1, 5 of 20 gives 0.25. The casts keep the
  // division from being an integer one.
  return static_cast<float>(std::min(achievement.value.value_or(0), needed)) / static_cast<float>(needed);
}

void AchievementScrollerItem::SetInfo(AchievementScrollerItemData info) {
  // A row that showed another achievement must drop that subscription first, while nameAchievement
  // still holds the old name.
  StopListening();
  data = std::move(info);
  if (!data.achievementUpdateData) return;
  nameAchievement = data.achievementUpdateData->name;
  AchievementsData().OnAchievementUpdate.AddEvent(nameAchievement, {this, &AchievementScrollerItem::Apply});
  Apply(data.achievementUpdateData);
}

void AchievementScrollerItem::ResetItem() {
  // The name is cleared only after this call, which needs it to unsubscribe. An empty name then
  // marks a row with nothing to remove.
  StopListening();
  data = {};
  nameAchievement = {};
}

void AchievementScrollerItem::StopListening() {
  if (nameAchievement.empty()) return;
  // Looked up with a null check, as the service may be gone by the time OnDestroy runs.
  if (const auto service = Services::Get<AchievementsService>()) {
    service->OnAchievementUpdate.RemoveEvent(nameAchievement, {this, &AchievementScrollerItem::Apply});
  }
}

void AchievementScrollerItem::OnPressButtonGetAchievement() {
  if (data.achievementUpdateData) data.OnPressGetAchievement(data.achievementUpdateData->name);
}

void AchievementScrollerItem::RefreshTexts() {
  if (!data.achievementUpdateData) return;
  nameLabel->SetText(Localization::GetAchievement(nameAchievement));
  descriptionLabel->SetText(Localization::GetAchievementsDescription(nameAchievement));
}

void AchievementScrollerItem::Apply(const Ref<AchievementUpdateData>& achievement) {
  data.achievementUpdateData = achievement;
  RefreshTexts();
  const AchievementUpdateData& shown = *achievement;
  levelLabel->SetText(Format("{0}", shown.levelTaken));
  if (data.images) icon->SetSprite(data.images->GetImage(shown.name));

  completedLabel->Hide();
  rewardLabel->ShowReward(shown.rewardCrystals.value_or(0));
  // Level 0 is locked, while an unset level is not, since an empty optional does not equal 0.
  const bool locked = shown.level == 0;
  icon->SetColor(locked ? kLocked : kOpen);
  lockSymbol->SetActive(locked);

  // Level 3 with level 2 taken means that a reward waits, and the button replaces the bar. If
  // either level is unset, no reward waits.
  const bool rewardWaits = shown.level && shown.levelTaken && *shown.level > *shown.levelTaken;
  const bool allDone = shown.nextLevelValue == 0;
  getRewardButton->SetActive(rewardWaits);
  progress->SetActive(!rewardWaits && !allDone);
  // With no further level to reach, the completed label still holds back until the waiting reward
  // has been taken.
  if (!rewardWaits && allDone) {
    completedLabel->Show();
    rewardLabel->HideReward();
  }

  const int32_t needed = shown.nextLevelValue.value_or(0);
  progressLine->SetProgress(ProgressFill(shown));
  progressLabel->SetText(Format("{0} / {1}", std::min(shown.value.value_or(0), needed), shown.nextLevelValue));
}

void AchievementsScroller::SetInfo(Achievements list, Handle<ImagesCollection> images, Callback<String> onPressGet) {
  // Makes a Fill that still waits for its next frame stop, or the old list would go on adding rows
  // among the new ones.
  ++modCount;
  RemoveOldItems();
  itemTemplate->Hide();
  Fill(std::move(list), std::move(images), std::move(onPressGet));
}

Task<> AchievementsScroller::Fill(Achievements list, Handle<ImagesCollection> images, Callback<String> onPressGet) {
  const int build = modCount;
  for (const Ref<AchievementUpdateData>& achievement : list) {
    // Checked again for each row, since the scroller may be destroyed or given a new list during
    // the frame wait. If this run began with modCount 1 and SetInfo has raised it to 2, it ends
    // here.
    if (IsDestroyed() || build != modCount) co_return;
    if (!achievement) continue;
    CreateScrollItem()->SetInfo(
        {.achievementUpdateData = achievement, .images = images, .OnPressGetAchievement = onPressGet});
    co_await NextFrame();
  }
}

void AchievementsAcceptWindow::ShowWindow(const Ref<AchievementUpdateData>& achievement,
                                          Callback<Ref<AchievementUpdateData>> onAccept) {
  shown = achievement;
  OnPressAccept = std::move(onAccept);
  nameLabel->SetText(Localization::GetAchievement(achievement->name));
  rewardLabel->SetText(Format("{0}", achievement->rewardCrystals));
  if (imagesMedals) image->SetSprite(imagesMedals->GetImage(achievement->name));
  modalWindow->Show();
}

void AchievementsAcceptWindow::OnPressButtonAccept() {
  modalWindow->Hide();
  if (shown) OnPressAccept(shown);
}

void AchievementsTab::Init() {
  if (isInit) return;
  isInit = true;
  const Achievements known = AchievementsData().GetAllAchievements();
  // With no achievements known yet, the tab waits for the first list. As isInit is already set, a
  // second Init does not subscribe again.
  if (!known.empty()) return Show(known);
  waitForList.Dispose();
  waitForList = AchievementsData().OnAchievements.Subscribe(this, &AchievementsTab::Show);
}

void AchievementsTab::OnEnable() {
  // The tab can be enabled while its scene is not the one in focus; that is not counted as an
  // opening.
  if (ui::PreloadSceneDispatcher::IsSceneInFocus(sceneObject->GetScene())) {
    Analytics().SendStringEvent("open_achievements_tap_in_achievements_scene");
  }
}

void AchievementsTab::Show(const Achievements& list) {
  // Ends the wait, so that a later whole list does not rebuild the rows.
  waitForList.Dispose();
  scroller->SetInfo(list, images, {this, &AchievementsTab::OnPressGet});
}

void AchievementsTab::OnPressGet(const String& name) {
  // Found anew by name, so the window shows the record as the service has it now.
  const auto achievement = AchievementsData().Find(name);
  if (achievement && achievementsAcceptWindow) {
    achievementsAcceptWindow->ShowWindow(achievement, {this, &AchievementsTab::Take});
  }
}

void AchievementsTab::Take(const Ref<AchievementUpdateData>& achievement) {
  // Copied for the reply handler, which reports the level as it was at the request even if the
  // record has changed by then.
  const String name = achievement->name;
  const int32_t level = achievement->level.value_or(0);
  Network().SendWithBlocking(
      ClientApi::achievement::achievement_take, {.name = name}, [name, level](const NetworkReply<NoReply>& reply) {
        if (reply.HasError()) return;
        Analytics().SendParamDict("achievement_take", {{"name", name}, {"level", Format("{0}", level)}});
      });
}

Ref<AchievementUpdateData> AchievementsTest::Made() const {
  return AchievementUpdateData{.name = itemName,
                               .value = value,
                               .level = level,
                               .nextLevelValue = nextLevelValue,
                               .levelTaken = levelTaken,
                               .rewardCrystals = rewardCrystals};
}

void AchievementsTest::CreateItems() { AchievementsData().ApplyList(AchievementData{.list = Achievements{Made()}}); }

void AchievementsTest::UpdateItems() { AchievementsData().ApplyUpdate(Made()); }

void AchievementsTest::UpdateTestItems() {
  // Value and level are left unset. Apply reads such a record as not locked, with no reward
  // waiting and a bar at 0 of 20.
  AchievementsData().ApplyUpdate(AchievementUpdateData{
      .name = "send_messages_to_chat", .nextLevelValue = 20, .levelTaken = 1, .rewardCrystals = 2});
}

}  // namespace tarvil::metagame
