#pragma once

#include <deque>

#include "engine/scene/signal.h"
#include "engine/ui/canvas/rect_transform.h"

namespace tarvil::battle {

/// One message of a feed.
class BattleLogItemUI : public Component {
 public:
  /// From 1, fully shown, to 0.
  void SetVisibleNormalizedValue(float value) { onVisibleValueChanged.Invoke(value); }
  RectTransform& GetRectTransform();

  SignalFloat onVisibleValueChanged;

 private:
  Handle<RectTransform> rectTransform;
};

/// A feed: stacks pooled messages downwards, fades the oldest out when its time is up, and slides the rest up.
class EventLogManager : public Component {
 public:
  void AddItem(const Handle<BattleLogItemUI>& item);

  float itemLiveTime = 2;
  float itemDeleteTime = 0.5f;
  /// Canvas units a second.
  float moveSpeed = 100;
  Handle<RectTransform> itemsRoot;

 private:
  struct Entry {
    Handle<BattleLogItemUI> item;
    double addTime = 0;
  };

  void OnUpdate() override;
  void FadeOldest();
  void SlideUp();

  std::deque<Entry> items;
  bool deleteInProcess = false;
  bool moveInProcess = false;
  float fadeTime = 0;
};

}  // namespace tarvil::battle
