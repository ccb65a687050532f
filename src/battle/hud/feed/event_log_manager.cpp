/*
 * Keeps messages in a queue, oldest first, and moves each through waiting, fading and removal.
 * `AddItem` appends below the last one; `OnUpdate` fades one message at a time, and its removal
 * starts the slide that closes the gap.
 */
#include "battle/hud/feed/event_log_manager.h"

#include "core/pools/pool_system.h"
#include "engine/async/time.h"

namespace tarvil::battle {

TARVIL_REFLECT(BattleLogItemUI, Component) { TARVIL_FIELDS(onVisibleValueChanged); }
TARVIL_REFLECT(EventLogManager, Component) { TARVIL_FIELDS(itemLiveTime, itemDeleteTime, moveSpeed, itemsRoot); }

RectTransform& BattleLogItemUI::GetRectTransform() {
  if (!rectTransform) rectTransform = RectTransform::Of(sceneObject);
  return *rectTransform;
}

void EventLogManager::AddItem(const Handle<BattleLogItemUI>& item) {
  float top = 0;
  if (!items.empty()) {
    const RectTransform& last = items.back().item->GetRectTransform();
    // Y falls down the screen: a last item at -40 with a height of 20 puts the new one at -60.
    top = last.GetAnchoredPosition().y - last.GetHeight();
  }
  items.push_back({item, Time::Now()});

  item->SetVisibleNormalizedValue(1);
  item->sceneObject->SetParent(itemsRoot->sceneObject);
  item->GetRectTransform().SetWidth(itemsRoot->GetWidth());
  item->GetRectTransform().SetAnchoredPosition({0, top});
}

void EventLogManager::OnUpdate() {
  // Runs before the empty check because it may remove the last item. The flag is only raised while
  // the queue has an item, so `front` is valid inside.
  if (deleteInProcess) FadeOldest();
  if (items.empty()) return;
  if (moveInProcess) SlideUp();
  if (Time::Now() > items.front().addTime + itemLiveTime) deleteInProcess = true;
}

void EventLogManager::FadeOldest() {
  fadeTime += Time::Delta();
  // A copy of the handle, since the entry is popped before the object goes back to the pool.
  const Handle<BattleLogItemUI> oldest = items.front().item;
  const bool isGone = fadeTime >= itemDeleteTime;
  oldest->SetVisibleNormalizedValue(isGone ? 0 : 1 - fadeTime / itemDeleteTime);
  if (!isGone) return;

  deleteInProcess = false;
  fadeTime = 0;
  items.pop_front();
  PoolSystem::Return(oldest->sceneObject, false);
  moveInProcess = !items.empty();
}

void EventLogManager::SlideUp() {
  const float distanceLeft = -items.front().item->GetRectTransform().GetAnchoredPosition().y;
  // Capped so that the front item stops exactly at 0: with 0.5 left, a step of 1.6 becomes 0.5.
  const float step = std::min(Time::Delta() * moveSpeed, distanceLeft);
  moveInProcess = step < distanceLeft;
  for (const Entry& entry : items) {
    RectTransform& rect = entry.item->GetRectTransform();
    rect.SetAnchoredPosition(rect.GetAnchoredPosition() + Vector2(0, step));
  }
}

}  // namespace tarvil::battle
