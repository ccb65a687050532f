#pragma once

#include <optional>

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "network/records/items/catalogue.h"

namespace tarvil::inventory {

/// A bar whose fill moves to where a value lies on its scale.
class InventoryImageLineLevel : public Component {
 public:
  /// The share of the bar that it covers in this frame.
  float GetSpeed() const;

  Handle<Image> imageLineLevel;
  /// Tenths of the bar a second.
  float speed = 1;
  float bestValue = 0;
  /// Counts only on a scale where lower is better.
  float worstValue = 0;
  float currentValue = 0;

 private:
  void OnUpdate() override;
  float Target() const;
};

/// One stat: its name, its value against the best there is, and what the next upgrade would add.
class InventoryValueSlider : public Component {
 public:
  void SetLocalizedName(const String& text) { localizedName->SetText(text); }
  void SetWorstValue(double value);
  void SetBestValue(double value);
  void SetValue(std::optional<double> value);
  void SetUpdateUpValue(std::optional<double> value);
  void RemoveUpdateValues();
  /// The number of upgrade steps installed.
  void SetLevelUpdateThing(double steps);
  /// The value as it is shown.
  float UpdateValue(double value) const;

  Handle<InventoryImageLineLevel> levelLine;
  Handle<InventoryImageLineLevel> levelUpdateLine;
  Handle<Text> currentLevel;
  Handle<Text> updateCountLevel;
  Handle<Text> localizedName;
  Handle<Text> levelUpdateThingLabel;
  float speed = 1;

  String nameSlider;
  std::optional<InventorySliderAttribute> AttributeInfo;

 private:
  void OnUpdate() override { levelLine->speed = levelUpdateLine->speed = speed; }
  void SetCurrentValue(double value);
  void SetUpdateValue(double gain);
};

/// Drives a slider from four numbers, in a developer's scene.
class TestInventoryStatSlider : public Component {
 public:
  Handle<InventoryValueSlider> slider;
  float worst = 0;
  float best = 0;
  float current = 0;
  float update = 0;

 private:
  void OnUpdate() override;
};

}  // namespace tarvil::inventory
