/*
 * Shows one reward in a modal window and accepts it when the popup ends. ShowAsync readies the
 * window, registers a new task source, fills in the content that fits the reward's source and
 * waits until the task source completes, be it through the button, the window's hiding or a newer
 * popup. Calls can overlap at every await, so the shared `closing` tells which popup is the
 * latest.
 */
#include "battle/results/reward_window.h"

#include "battle/results/model/reward_service.h"
#include "core/pools/pool_system.h"
#include "core/services/services.h"
#include "engine/async/waits.h"

namespace tarvil::battle {

TARVIL_REFLECT(RewardEntryUi, Component) {
  TARVIL_FIELDS(source, showCaption, rewardUiView, onHaveReward, onPosition, onUser);
}

TARVIL_REFLECT(UserRewardFactory, Asset) { TARVIL_FIELDS(defaultRewardTemplate, rewardTemplates, forceDefault); }

TARVIL_REFLECT(RewardWindow, Component) {
  TARVIL_FIELDS(modalWindow, userRewardFactory, onRewardSourceChanged);
  TARVIL_METHODS(SetCaption, OnButtonAcceptClick);
}

void RewardEntryUi::Set(const Ref<RewardEntryData>& entry) {
  constexpr const char* kNothing = "none";
  // The placeholder spares the view a null case, and its type then reports that there is no
  // reward.
  const Ref<RewardData> reward = entry->reward ? entry->reward : Ref<RewardData>(RewardData{.type = kNothing});
  rewardUiView->SetReward(metagame::RewardInfoUtils::ToRewardInfo(reward));
  onHaveReward.Invoke(reward->type != kNothing);
  if (!entry->meta) return;
  if (entry->meta->position) onPosition.Invoke(*entry->meta->position);
  if (entry->meta->user) onUser.Invoke(entry->meta->user);
}

Handle<RewardEntryUi> UserRewardFactory::GetTemplateForReward(const Ref<RewardEntryData>& entry) const {
  if (forceDefault) return defaultRewardTemplate;
  // The first template with a matching source wins; a source without one gets the default.
  for (const Handle<RewardEntryUi>& candidate : rewardTemplates) {
    if (candidate->source == entry->source) return candidate;
  }
  return defaultRewardTemplate;
}

Task<> RewardWindow::ShowAsync(Ref<RewardEntryData> entry) {
  co_await PrepareWindow();
  // Kept as a local, because a newer popup may replace `closing` during the awaits below.
  const Task<> closed = BeginPopup();
  Fill(entry);
  co_await window->ShowAsync();
  co_await closed;

  // If a newer popup has taken over, the callback is already its own and must stay.
  if (closing->GetTask() == closed) window->onHide = nullptr;
  Services::Get<RewardService>()->Accept(entry->id);
  // One that gave way lets its successor be read, or its caller would put the next reward over that one.
  while (closing->GetTask().IsRunning()) co_await closing->GetTask();
  co_await window->HideTask();
}

void RewardWindow::SetCaption(const String& text) {
  if (window) window->SetCaptionText(text);
}

// Serves both the accept button and the window's onHide. Before the first popup there is nothing
// to complete.
void RewardWindow::OnButtonAcceptClick() {
  if (closing) closing->SetResult();
}

Task<> RewardWindow::PrepareWindow() {
  // The window is obtained once and reused by later popups. If it is a fresh instance and not the
  // scene's own, it gets a frame before its first use.
  if (!window) {
    window = modalWindow->NewOrThis();
    if (window != modalWindow) co_await NextFrame();
  }
  // A window that is closing would ignore the show.
  co_await window->HideTask();
}

Task<> RewardWindow::BeginPopup() {
  window->onHide = {this, &RewardWindow::OnButtonAcceptClick};
  // The new source is in place before the earlier one completes. When the earlier popup resumes,
  // it therefore sees that it is no longer the latest and leaves the callback alone.
  const std::optional<TaskSource<>> earlier = std::exchange(closing, TaskSource<>());
  if (earlier) earlier->SetResult();
  return closing->GetTask();
}

void RewardWindow::Fill(const Ref<RewardEntryData>& entry) {
  onRewardSourceChanged.Invoke(entry->source);
  const Handle<SceneObject> root = window->frameContentRoot->sceneObject;
  // The window is reused, so the previous reward's content has to go back to the pool before the
  // new one is added.
  PoolSystem::ReturnAllChildren(root);
  const auto content = PoolSystem::Instantiate(userRewardFactory->GetTemplateForReward(entry), root);
  window->SetShowCaption(content->showCaption);
  content->Set(entry);
}

}  // namespace tarvil::battle
