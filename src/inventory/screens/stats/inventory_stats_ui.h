#pragma once

#include "core/localization/localization.h"
#include "inventory/screens/stats/inventory_value_slider.h"

// These show any reflected record, given as `Unwrapped(record)`; an absent one changes nothing.

namespace tarvil::inventory {

/// A slider for each field that is marked with `InventorySliderAttribute`.
class InventorySlidersLevelUI : public Component {
 public:
  /// The record of maxima comes first, and makes the sliders. `isUpdateInfo` marks the values after an upgrade.
  void SetInfo(Instance record, bool isMaxValues, bool isUpdateInfo);
  void SetUpdateInfo(Instance record) { SetInfo(record, false, true); }
  void SetInfoComponentsLevels(Instance levels);
  void RemoveUpdateUpLabel();

  Handle<InventoryValueSlider> sliderTemplate;
  Handle<SceneObject> root;

 private:
  void SetScale(const String& fieldName, const InventorySliderAttribute& attribute, double maximum);
  Handle<InventoryValueSlider> SliderNamed(const String& name) const;

  List<Handle<InventoryValueSlider>> sliders;
};

/// The bonuses of a camouflage or an addition in words: each field that is set and has a term.
class InventoryTextStats : public Component {
 public:
  void SetLocalizeStatsText(Instance record);
  /// Two to a line.
  static String FormatedStrings(const List<String>& lines);
  void SetText(const String& text);
  void Hide() { sceneObject->Hide(); }

  Handle<Text> textDescription;
};

/// A number inside a translated text.
class InventoryIntPatternText : public Component {
 public:
  void Show(int32_t value);
  void Hide() { sceneObject->Hide(); }

  LString textPattern;
  Handle<Text> text;
};

}  // namespace tarvil::inventory
