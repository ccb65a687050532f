#pragma once

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/scrolling/scroll_view.h"

namespace tarvil::social {

class ChatFixScrollRect : public ScrollView {
 public:
  bool IsDrag() const { return IsDragging(); }
};

/// While the list rests at its newest end, at the bottom, a new row slides in instead of making the others jump.
class ChatFixScroller : public Component {
 public:
  void OnScroll();
  /// Moves the content down by the row's height, then glides back to the end.
  void OnAddMessange(Handle<SceneObject> row);

  Handle<RectTransform> rootMessanges;
  Handle<Column> verticalLayoutGroup;
  Handle<ChatFixScrollRect> scrollRect;
  /// How near its end the list counts as resting there.
  float minFixOffset = 50;
  bool isFix = true;

 private:
  void OnEnable() override;
  Routine GlideToEnd();
};

}  // namespace tarvil::social
