#pragma once

#include "core/localization/localization.h"
#include "core/motion/progress_line.h"
#include "engine/ui/text/text.h"

namespace tarvil::ui {

/// The full-screen loading view: a bar, a percentage, and a line that says what is being loaded. Beside the bar that
/// line starts at the bar's left end; standing alone it is centred, as the other lines of a screen are.
class UiLoadBackground : public Component {
 public:
  void SetLabelLoadingAssets() { SetStatus(loadingAssets); }
  void SetLabelLoadingScenes() { SetStatus(loadingScenes); }
  /// Also brings the bar and the percentage back.
  void SetProgress(float progress);
  /// In place of the percentage.
  void SetLabel(const String& text) { labelPercentsProgress->SetText(text); }
  void HideProgressLine();
  void SetOnlyLabelText(const String& text);

  Handle<Text> labelPercentsProgress;
  Handle<Text> loadingLabel;
  LString loadingAssets;
  LString loadingScenes;
  Handle<ProgressLine> progressLine;

 private:
  void SetStatus(const String& text);
  void AlignStatus(Alignment align);
};

/// The root of the loading scene, which the dispatcher shows while it loads a location.
class LoadingSceneUi : public Component {
 public:
  void SetActive() { rootSceneDispatcher->Show(); }
  void SetInactive() { rootSceneDispatcher->Hide(); }
  void SetProgress(float progress) { uiLoadBackground->SetProgress(progress); }
  void SetLabel(const String& text) { uiLoadBackground->SetLabel(text); }
  void SetLabelLoadingAssets() { uiLoadBackground->SetLabelLoadingAssets(); }
  void SetLabelLoadingScenes() { uiLoadBackground->SetLabelLoadingScenes(); }

  Handle<SceneObject> rootSceneDispatcher;
  Handle<UiLoadBackground> uiLoadBackground;
};

}  // namespace tarvil::ui
