/*
 * Switches the loading view between two layouts: a bar and percentage with the status line at the
 * left, or the status line alone in the centre. SetProgress and SetOnlyLabelText each set the
 * alignment and visibility that the other changed.
 */
#include "ui/scenes/loading_screen.h"

#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_REFLECT(UiLoadBackground, Component) {
  TARVIL_FIELDS(labelPercentsProgress, loadingLabel, loadingAssets, loadingScenes, progressLine);
  TARVIL_METHODS(SetLabelLoadingAssets, SetLabelLoadingScenes, SetProgress, SetLabel, HideProgressLine,
                 SetOnlyLabelText);
}

TARVIL_REFLECT(LoadingSceneUi, Component) { TARVIL_FIELDS(rootSceneDispatcher, uiLoadBackground); }

// Needs both the bar and the percentage label to be set; only the status line may be missing.
void UiLoadBackground::SetProgress(float progress) {
  progressLine->sceneObject->Show();
  labelPercentsProgress->sceneObject->Show();
  progressLine->SetProgress(progress);
  AlignStatus(Alignment::Left);
  // The clamp applies to the text alone, and the cast drops the fraction: 0.756 gives 75%.
  SetLabel(fmt::format("{}%", static_cast<int>(Clamp01(progress) * 100)));
}

void UiLoadBackground::HideProgressLine() {
  if (progressLine) progressLine->sceneObject->Hide();
}

void UiLoadBackground::SetOnlyLabelText(const String& text) {
  SetStatus(text);
  AlignStatus(Alignment::Center);
  if (labelPercentsProgress) labelPercentsProgress->sceneObject->Hide();
  HideProgressLine();
}

void UiLoadBackground::SetStatus(const String& text) {
  if (loadingLabel) loadingLabel->SetText(text);
}

void UiLoadBackground::AlignStatus(Alignment align) {
  if (loadingLabel) loadingLabel->SetAlign(align);
}

}  // namespace tarvil::ui
