/*
 * Draws one stat as two bars on a common scale, one for the current value and one for the value
 * after an upgrade, with texts beside them. The slider's setters store numbers in the bars, and
 * each bar's OnUpdate moves its fill towards them over the next frames. SetValue goes before
 * SetUpdateUpValue, which measures the gain against it and whose result SetValue would wipe.
 */
#include "inventory/screens/stats/inventory_value_slider.h"

#include <cmath>

#include "engine/async/time.h"
#include "engine/base/text/format.h"

namespace tarvil::inventory {

TARVIL_REFLECT(InventoryImageLineLevel, Component) {
  TARVIL_FIELDS(imageLineLevel, speed, bestValue, worstValue, currentValue);
}
TARVIL_REFLECT(InventoryValueSlider, Component) {
  TARVIL_FIELDS(levelLine, levelUpdateLine, currentLevel, updateCountLevel, localizedName, levelUpdateThingLabel,
                speed);
}
TARVIL_REFLECT(TestInventoryStatSlider, Component) { TARVIL_FIELDS(slider, worst, best, current, update); }

float InventoryImageLineLevel::GetSpeed() const {
  constexpr float kTenth = 0.1f;
  // At speed 1 a frame of 0.02 s gives 0.002 of the bar, so a full sweep takes 10 seconds.
  return speed * Time::Delta() * kTenth;
}

float InventoryImageLineLevel::Target() const {
  // Lower is better here: worst 10, best 2 and current 4 give 6 / 8 = 0.75. The strict comparison
  // keeps the divisor above 0.
  if (bestValue < worstValue) return (worstValue - currentValue) / (worstValue - bestValue);
  return bestValue == 0 ? 0 : currentValue / bestValue;
}

void InventoryImageLineLevel::OnUpdate() {
  // A value beyond either end of the scale stops at the end of the bar.
  const float target = Clamp01(Target());
  const float fill = imageLineLevel->GetFillAmount();
  // A falling bar may pass its target; it comes back up with the next frame.
  if (fill != target)
    imageLineLevel->SetFillAmount(fill < target ? std::min(fill + GetSpeed(), target) : fill - GetSpeed());
}

void InventoryValueSlider::SetWorstValue(double value) {
  levelLine->worstValue = levelUpdateLine->worstValue = static_cast<float>(value);
}

void InventoryValueSlider::SetBestValue(double value) {
  levelLine->bestValue = levelUpdateLine->bestValue = static_cast<float>(value);
}

void InventoryValueSlider::SetValue(std::optional<double> value) {
  levelLine->currentValue = static_cast<float>(value.value_or(0));
  SetCurrentValue(value.value_or(0));
  // Comes last, because it copies the current value stored above into the update bar.
  RemoveUpdateValues();
}

void InventoryValueSlider::SetUpdateUpValue(std::optional<double> value) {
  const double kept = levelLine->currentValue;
  levelUpdateLine->currentValue = static_cast<float>(value.value_or(0));
  updateCountLevel->sceneObject->Hide();
  SetCurrentValue(kept);
  // Value and gain are rounded apart: with RoundTo and a multiplier of 1, going from 40.4 to 45.8
  // shows 40 and +5.
  if (value && *value > kept) SetUpdateValue(*value - kept);
}

void InventoryValueSlider::RemoveUpdateValues() {
  updateCountLevel->sceneObject->Hide();
  levelUpdateLine->currentValue = levelLine->currentValue;
}

void InventoryValueSlider::SetCurrentValue(double value) {
  currentLevel->SetText(Format("{0}/{1}", UpdateValue(value), levelLine->bestValue));
  currentLevel->sceneObject->Show();
}

void InventoryValueSlider::SetUpdateValue(double gain) {
  updateCountLevel->SetText(Format("+{0}", UpdateValue(gain)));
  updateCountLevel->sceneObject->Show();
}

void InventoryValueSlider::SetLevelUpdateThing(double steps) { levelUpdateThingLabel->SetText(Format("{0}", steps)); }

float InventoryValueSlider::UpdateValue(double value) const {
  if (!AttributeInfo) return static_cast<float>(value);
  const auto has = [&](FormatShow flag) {
    return (static_cast<int>(AttributeInfo->formatShow) & static_cast<int>(flag)) != 0;
  };
  const double scaled = AttributeInfo->multiplier * value;
  // When several flags are set, the first test that fits wins. In the default rounding mode
  // nearbyint sends halves to the even number, so 2.5 shows as 2.
  if (has(FormatShow::RoundTo)) return static_cast<float>(std::nearbyint(scaled));
  if (has(FormatShow::RoundToIntUp)) return static_cast<float>(std::ceil(scaled));
  return static_cast<float>(has(FormatShow::RoundToIntDown) ? std::floor(scaled) : scaled);
}

void TestInventoryStatSlider::OnUpdate() {
  slider->SetWorstValue(worst);
  slider->SetBestValue(best);
  slider->SetValue(current);
  slider->SetUpdateUpValue(update);
}

}  // namespace tarvil::inventory
