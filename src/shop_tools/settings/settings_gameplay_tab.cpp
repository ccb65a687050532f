/*
 * Maps slider positions onto the ranges of the settings, and carries the saved record into the
 * tab's controls and back. Opening the tab gives each mapped slider its range and then its value;
 * closing it reads the controls into the record and saves that. A mapped slider stores no value of
 * its own: it is worked out from the position and the range at each read. `slidersSet` is true
 * only between the end of loading and the save, and the music handler and the closing code both
 * depend on it.
 */
#include "shop_tools/settings/settings_gameplay_tab.h"

#include <algorithm>

#include "core/services/services.h"
#include "core/settings/saved_settings.h"
#include "core/sound/sfx_service.h"

namespace tarvil::shop_tools {

TARVIL_REFLECT(SliderMapped, Component) {
  TARVIL_FIELDS(slider, onValueChanged, onShowValue, minValue, maxValue);
  TARVIL_METHODS(SetValue);
}

TARVIL_REFLECT(SettingsGameplayTab, Component) {
  TARVIL_FIELDS(sensitivityZoom, sensitivityNoZoom, inputMoveSmoothTimeSlider, musicVolume, soundVolume,
                toggleIsLeftBottonShot, frameRate30, frameRate60);
}

namespace {

/// Where `x` lies from `from0` to `from1`, carried to `to0` .. `to1` and kept there. An empty range gives `to0`.
float Map(float x, float from0, float from1, float to0, float to1) {
  // Keeps the division below from dividing by zero, as with a slider whose minimum equals its
  // maximum.
  if (from1 == from0) return to0;
  const float mapped = to0 + (x - from0) / (from1 - from0) * (to1 - to0);
  // std::clamp needs its lower bound first, so min and max let the target range run downwards too.
  // With 0 .. 1 carried to 10 .. 20, an `x` of 0.25 gives 10 + 0.25 * 10 = 12.5, while an `x` of 2
  // gives 30, which is cut to 20.
  return std::clamp(mapped, std::min(to0, to1), std::max(to0, to1));
}

}  // namespace

float SliderMapped::ToValue(float position) const {
  return Map(position, slider->GetMinValue(), slider->GetMaxValue(), minValue, maxValue);
}

float SliderMapped::ToPosition(float value) const {
  return Map(value, minValue, maxValue, slider->GetMinValue(), slider->GetMaxValue());
}

void SliderMapped::OnCreate() {
  slider->onValueChanged.Subscribe(this, &SliderMapped::OnSliderChanged);
  // Uses the range held at this moment. A later SetRange raises nothing by itself; listeners hear
  // the new mapping at the next move.
  OnSliderChanged(slider->GetValue());
}

void SliderMapped::OnSliderChanged(float position) {
  const float value = ToValue(position);
  onValueChanged.Invoke(value);
  onShowValue.Invoke(value);
}

void SettingsGameplayTab::OnCreate() {
  musicVolume->onValueChanged.Subscribe(this, &SettingsGameplayTab::OnUpdateVolumeMusic);
}

void SettingsGameplayTab::OnEnable() {
  using S = SavedSettings;
  // Ranges go in before values, because SetValue finds the position through the range. Were 0.5
  // set in 0 .. 1 and the range then widened to 0 .. 2, the same middle position would read as 1.
  sensitivityZoom->SetRange(S::kSensitivityZoomMin, S::kSensitivityZoomMax);
  sensitivityNoZoom->SetRange(S::kSensitivityNoZoomMin, S::kSensitivityNoZoomMax);
  inputMoveSmoothTimeSlider->SetRange(S::kInputMoveSmoothTimeMin, S::kInputMoveSmoothTimeMax);
  musicVolume->SetRange(S::kMusicVolumeMin, S::kMusicVolumeMax);
  soundVolume->SetRange(S::kSoundVolumeMin, S::kSoundVolumeMax);

  slidersSet = false;
  const Ref<SavedSettings> settings = SavedSettings::Instance();
  sensitivityZoom->SetValue(settings->sensitivityZoom2);
  sensitivityNoZoom->SetValue(settings->sensitivityNoZoom2);
  inputMoveSmoothTimeSlider->SetValue(settings->inputMoveSmoothTime2);
  musicVolume->SetValue(settings->musicVolume);
  soundVolume->SetValue(settings->soundVolume);
  toggleIsLeftBottonShot->SetOn(settings->leftHandedLayout);
  // The record holds a number, the toggles a choice of two: 60 and above selects the upper one,
  // anything less the lower. A stored 45 therefore shows as 30, and closing the tab with that
  // choice stores 30.
  frameRate60->SetOn(settings->frameRate >= kFrameRateHigh);
  frameRate30->SetOn(settings->frameRate < kFrameRateHigh);
  slidersSet = true;
}

void SettingsGameplayTab::OnDisable() {
  // Controls that OnEnable has not finished loading must not be written over the record.
  if (!slidersSet) return;
  const Ref<SavedSettings> settings = SavedSettings::Instance();
  settings->sensitivityZoom2 = sensitivityZoom->GetValue();
  settings->sensitivityNoZoom2 = sensitivityNoZoom->GetValue();
  settings->inputMoveSmoothTime2 = inputMoveSmoothTimeSlider->GetValue();
  settings->musicVolume = musicVolume->GetValue();
  settings->soundVolume = soundVolume->GetValue();
  settings->leftHandedLayout = toggleIsLeftBottonShot->IsOn();
  // With neither toggle on, the record keeps the rate it had.
  if (frameRate30->IsOn()) {
    settings->frameRate = kFrameRateLow;
  } else if (frameRate60->IsOn()) {
    settings->frameRate = kFrameRateHigh;
  }
  SavedSettings::Save(settings);
  slidersSet = false;
}

void SettingsGameplayTab::OnUpdateVolumeMusic(float volume) {
  if (!slidersSet) return;
  // Changes the record in memory only; writing it out is left to OnDisable, so dragging the slider
  // does not save at every step.
  SavedSettings::Instance()->musicVolume = volume;
  if (const auto sfx = Services::Get<SfxService>()) sfx->UpdateMusicVolume(volume);
}

}  // namespace tarvil::shop_tools
