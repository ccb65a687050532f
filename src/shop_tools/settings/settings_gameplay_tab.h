#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::shop_tools {

/// A slider that stands for a range of its own, whatever the range of the slider itself.
class SliderMapped : public Component {
 public:
  /// `minValue` .. `maxValue` of a slider position, clamped.
  float ToValue(float position) const;
  /// The slider position of a value, clamped to the slider's range.
  float ToPosition(float value) const;

  float GetValue() const { return ToValue(slider->GetValue()); }
  /// Moves the slider, and so raises `onValueChanged`.
  void SetValue(float value) { slider->SetValue(ToPosition(value)); }
  void SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
  }

  Handle<Slider> slider;
  /// Raised with mapped values: at creation, then on every move.
  SignalFloat onValueChanged;
  /// The same values, for a label.
  ui::UniEventFloat onShowValue;
  float minValue = 0;
  float maxValue = 1;

 private:
  void OnCreate() override;
  void OnSliderChanged(float position);
};

/// Aiming, smoothing, volumes, the hand that fires and the frame rate, kept in the saved settings. The record is
/// saved when the tab closes; only the music follows its slider at once.
class SettingsGameplayTab : public Component {
 public:
  static constexpr int32_t kFrameRateLow = 30;
  static constexpr int32_t kFrameRateHigh = 60;

  Handle<SliderMapped> sensitivityZoom;
  Handle<SliderMapped> sensitivityNoZoom;
  Handle<SliderMapped> inputMoveSmoothTimeSlider;
  Handle<SliderMapped> musicVolume;
  Handle<SliderMapped> soundVolume;
  Handle<Toggle> toggleIsLeftBottonShot;
  Handle<Toggle> frameRate30;
  Handle<Toggle> frameRate60;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdateVolumeMusic(float volume);

  // A slider raises its position from the scene when it is made, and again while the tab sets it; none of that is
  // the player's, and written into the record it would replace the saved volume.
  bool slidersSet = false;
};

}  // namespace tarvil::shop_tools
