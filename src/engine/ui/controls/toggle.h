#pragma once

#include <vector>

#include "engine/ui/controls/control.h"

namespace tarvil::inline engine {

class ToggleGroup;

/// A switch, a check box, or with a group, a radio button or tab.
class Toggle : public Control {
 public:
  bool IsOn() const { return on; }
  void SetOn(bool value) { Set(value, Notify::Yes); }
  void SetOnWithoutNotify(bool value) { Set(value, Notify::No); }

  Handle<ToggleGroup> GetGroup() const { return group; }
  void SetGroup(Handle<ToggleGroup> value);

  void OnPointerClick(const PointerEvent& event) override;

  /// Shown only in that state.
  Handle<SceneObject> whenOn;
  Handle<SceneObject> whenOff;
  SignalBool onValueChanged;

 protected:
  void OnEnable() override;

 private:
  friend class ToggleGroup;

  void Set(bool value, Notify notify);
  void JoinParentGroup();
  void ShowState();

  bool on = false;
  Handle<ToggleGroup> group;
};

/// Keeps at most one of its toggles on. A toggle that names no group joins the one on its parent.
class ToggleGroup : public Component {
 public:
  void SetAllOff();

  /// Whether a press may switch off the one that is on.
  bool allowSwitchOff = false;
  /// The sibling index of the toggle that was switched on.
  SignalInt onSelected;

 private:
  friend class Toggle;

  void SwitchOffOthers(const Toggle* kept, Notify notify);

  std::vector<Handle<Toggle>> toggles;
};

}  // namespace tarvil::inline engine
