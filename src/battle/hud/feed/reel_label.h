#pragma once

#include <deque>
#include <vector>

#include "engine/async/task.h"
#include "engine/ui/canvas/rect_transform.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::battle {

/// One face of a `ReelLabel`.
class ReelLabelElement : public Component {
 public:
  void SetText(const String& text) { onTextChanged.Invoke(text); }
  void SetAlpha(float alpha) { onAlphaChanged.Invoke(alpha); }
  RectTransform& GetRectTransform();

  ui::UniEventString onTextChanged;
  ui::UniEventFloat onAlphaChanged;

 private:
  Handle<RectTransform> rectTransform;
};

/// Shows texts one after another, as if on a turning drum. The first of a run fades in, and the last fades out.
class ReelLabel : public Component {
 public:
  enum class Direciton { Up, Down };

  void AddText(const String& text);

  float rollTime = 1;
  /// How long a text stands still.
  float showTime = 1;
  Direciton direciton = Direciton::Up;
  Handle<ReelLabelElement> element1;
  Handle<ReelLabelElement> element2;

 private:
  void OnCreate() override;

  Task<> Run();
  void TakeNextText();
  /// `progress` runs from 0 to 1.
  void ShowRoll(float progress);
  /// An element is square on at 0, and out of sight at -1 and 1.
  void Turn(ReelLabelElement& element, float state) const;
  void Free(const Handle<ReelLabelElement>& element);

  std::deque<String> queue;
  std::vector<Handle<ReelLabelElement>> elements;
  Handle<ReelLabelElement> currentElement;
  Handle<ReelLabelElement> nextElement;
  Task<> animation;
};

}  // namespace tarvil::battle
