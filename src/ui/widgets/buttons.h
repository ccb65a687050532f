#pragma once

#include "core/localization/localization.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

namespace tarvil::ui {

/// A button whose label and action come from code.
class LabelButton : public Component {
 public:
  Handle<Button> button;
  Handle<Text> textButton;
  Callback<> OnPressButton;

  void OnPress() { OnPressButton(); }
  void SetTextButton(String text) { textButton->SetText(std::move(text)); }

 private:
  void OnCreate() override { button->onClick.Subscribe(this, &LabelButton::OnPress); }
};

/// Opens a link that differs by language.
class OpenURLFromLocalize : public Component {
 public:
  LString urlOpen;

  void OpenFromLocalize() { Open(urlOpen.ToString()); }
  void Open(const String& url);
};

/// A menu bar whose highlight slides to the pressed button. A button's first child is its caption, the second its icon.
/// It takes no press in its first second, nor while the highlight slides.
class SelectBtnsAnimation : public Component {
 public:
  List<Handle<Button>> btn;
  Handle<SceneObject> selectEffect;
  /// The length of a slide, in frames.
  int32_t speedAnimation = 30;
  /// The chosen button.
  int32_t btnCounter = 0;
  /// Shows the chosen button's caption.
  Handle<Text> ScreenName;
  /// The button that is never recoloured.
  int32_t exception = 0;

  void SelectFunc(int32_t index);

 private:
  void OnStart() override;
  Routine AllowClicksSoon();
  Routine Slide();
  void PaintChosen(Color captionColor, Color iconColor);

  bool letClick = false;
};

/// Marks the object that a selector is moved to.
class SwitchFocusSelector : public Component {};
/// Marks an object that is placed from outside.
class SetTransformPosition : public Component {};

}  // namespace tarvil::ui
