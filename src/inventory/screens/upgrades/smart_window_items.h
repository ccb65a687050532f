#pragma once

#include "engine/ui/controls/slider.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::inventory {

/// One setting in the window of the smart modules. Its look is bound to its two flags.
class SmartWindowItemBase : public Component {
 public:
  bool IsInteractable() const { return isInteractable; }
  bool IsEnable() const { return isEnable; }
  void SetInteractable(bool value);
  void SetEnable(bool value);

  ui::UniEventBool interactableItem;
  ui::UniEventBool enableItem;
  /// Raised when the setting changes; for a switch, only when the player changes it.
  Callback<> onModified;

 private:
  void Publish() const;

  bool isInteractable = false;
  bool isEnable = false;
};

class ToggleSmartWindowItem : public SmartWindowItemBase {
 public:
  bool IsOn() const { return IsEnable(); }
  void OnPressItems();
  /// Ignored while it is locked.
  void OnSwitch(bool state);
};

class SliderSmartWindow : public SmartWindowItemBase {
 public:
  /// The slider spans `minimum` to `maximum`, but does not go below `lowerLimit`.
  void SetValues(float minimum, float maximum, float lowerLimit);
  float GetValue() const { return slider->GetValue(); }
  void SetValue(float value);

  Handle<Slider> slider;
  float minValue = 0;
  ui::UniEventFloat valueItem;

 private:
  void OnCreate() override;
  void OnChangeValue();
};

}  // namespace tarvil::inventory
