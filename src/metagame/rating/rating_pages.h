#pragma once

#include <optional>

#include "core/localization/localization.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/text.h"
#include "metagame/rating/rating_main.h"
#include "ui/tabs/tab_group.h"

namespace tarvil::metagame {

/// One page of a `FrameSwitcher`. It announces its title when it is shown.
class FrameContent : public Component {
 public:
  String GetNameFrame() const { return nameFrame; }

  LString nameFrame;
  SignalString OnSetName;

 private:
  void OnEnable() override { OnSetName.Invoke(GetNameFrame()); }
};

class ButtonSwitchFrame : public Component {
 public:
  void PressButton() { OnPressButton(this); }
  void SetText(const String& text) { label->SetText(text); }

  Handle<Text> label;
  Callback<Handle<ButtonSwitchFrame>> OnPressButton;
};

/// Shows one of its pages. Its two buttons go round them, and bear the titles of the pages that they lead to.
class FrameSwitcher : public Component {
 public:
  void SwitchFrameTo(Handle<FrameContent> frame);

  List<Handle<FrameContent>> frames;
  Handle<FrameContent> focusFrame;
  Handle<ButtonSwitchFrame> leftButton;
  Handle<ButtonSwitchFrame> rightButton;

 private:
  void OnCreate() override;
  void OnEnable() override { SwitchFrameTo(focusFrame); }
  Handle<FrameContent> Previous() const;
  Handle<FrameContent> Next() const;
};

/// A search field. By default it starts empty each time it is shown, and so asks for the whole list.
class FrameEditTab : public Component {
 public:
  void UpdateFriendList();

  Handle<InputField> inputField;
  bool clearInputByEnable = true;
  SignalString OnUpdateText;

 private:
  void OnEnable() override;
};

class RatingModeSelectorUI : public Component {
 public:
  using SignalRatingMode = Signal<RatingMain::RatingMode>;

  void Select() { onSelect.Invoke(mode); }

  RatingMain::RatingMode mode{};
  SignalRatingMode onSelect;
};

/// Turns the screen to a given page and tab.
class SwitchToTab : public Component {
 public:
  void FocusToGroup() { Focus(frameGroup, tabGroup, tabGroupFocus); }
  void FocusToClan() { Focus(frameClan, tabClan, tabClanFocus); }

  Handle<FrameSwitcher> frameSwitcher;
  Handle<ui::TabGroup> tabGroup;
  Handle<ui::TabGroupItem> tabGroupFocus;
  Handle<FrameContent> frameGroup;
  Handle<ui::TabGroup> tabClan;
  Handle<ui::TabGroupItem> tabClanFocus;
  Handle<FrameContent> frameClan;

 private:
  Task<> Focus(Handle<FrameContent> frame, Handle<ui::TabGroup> tabs, Handle<ui::TabGroupItem> tab);
};

/// A highlight that glides to the rectangle selected last. Speeds are in the units of its parent, a second.
class SelectorUI : public Component {
 public:
  /// With no target it is invisible.
  void Select(const Handle<RectTransform>& newTarget);

  float moveSpeed = 50;
  float sizeSpeed = 50;
  SignalBool onVisibleChange;

 private:
  void OnEnable() override { Jump(); }
  void OnUpdate() override;
  void SetVisible(bool value);
  void Jump();
  void Approach(float distance, float growth);

  std::optional<bool> visible;
  Handle<RectTransform> target;
};

}  // namespace tarvil::metagame
