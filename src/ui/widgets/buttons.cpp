/*
 * Wires buttons to code: a label button, a link opener and a menu bar with a sliding highlight. In
 * the menu bar a press reaches SelectFunc, which repaints the old and the new choice and starts
 * Slide. The flag `letClick` is shared by the routines and SelectFunc: it is false at the start
 * and during a slide, and presses are dropped, not queued, while it is.
 */
#include "ui/widgets/buttons.h"

#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "engine/platform/outside/link_opener.h"
#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_REFLECT(LabelButton, Component) {
  TARVIL_FIELDS(button, textButton);
  TARVIL_METHODS(OnPress, SetTextButton);
}

TARVIL_REFLECT(OpenURLFromLocalize, Component) {
  TARVIL_FIELDS(urlOpen);
  TARVIL_METHODS(OpenFromLocalize, Open);
}

TARVIL_REFLECT(SelectBtnsAnimation, Component) {
  TARVIL_FIELDS(btn, selectEffect, speedAnimation, btnCounter, ScreenName, exception);
  TARVIL_METHODS(SelectFunc);
}

TARVIL_REFLECT(SwitchFocusSelector, Component) {}
TARVIL_REFLECT(SetTransformPosition, Component) {}

namespace {

constexpr float kDeafSeconds = 1;
const Color kColorStandartOrange = Color::Parse("#FFCC00").value();
const Color kColorStandartGray = Color::Parse("#a9a9a9").value();

}  // namespace

void OpenURLFromLocalize::Open(const String& url) { LinkOpener::Get().Open(url); }

void SelectBtnsAnimation::OnStart() {
  AllowClicksSoon();
  for (int32_t i = 0; i < btn.Count(); ++i) btn[i]->onClick.Subscribe(this, [this, i] { SelectFunc(i); });
}

Routine SelectBtnsAnimation::AllowClicksSoon() {
  // The guard sets the flag when the routine ends, even if it is stopped during the wait.
  const ScopeGuard allow([this] { letClick = true; });
  co_await Delay(kDeafSeconds);
}

void SelectBtnsAnimation::SelectFunc(int32_t index) {
  if (!letClick) return;
  Log::Info("not blocked");
  // PaintChosen works on `btnCounter`, so the old button must be repainted before the index
  // changes. The second call comes last and leaves the new caption in `ScreenName`.
  PaintChosen(Color::White(), kColorStandartGray);
  btnCounter = index;
  PaintChosen(kColorStandartOrange, kColorStandartOrange);
  Slide();
}

void SelectBtnsAnimation::PaintChosen(Color captionColor, Color iconColor) {
  // Leaves `ScreenName` as it was, too.
  if (btnCounter == exception) return;
  const Handle<SceneObject> button = btn[btnCounter]->sceneObject;
  const Handle<Text> caption = button->GetChild(0)->GetComponent<Text>();
  ScreenName->SetText(caption->GetText());
  caption->SetColor(captionColor);
  button->GetChild(1)->GetComponent<Graphic>()->SetColor(iconColor);
}

Routine SelectBtnsAnimation::Slide() {
  letClick = false;
  // Also when the bar is hidden in mid-slide, or it would never take a press again.
  const ScopeGuard allow([this] { letClick = true; });
  // Measured once, so that all steps are equal: 300 units to the right over 30 frames make 10 a
  // frame, and a button to the left gives a negative step.
  const float distance = btn[btnCounter]->sceneObject->GetPosition().x - selectEffect->GetPosition().x;
  for (int32_t frame = 0; frame < speedAnimation; ++frame) {
    selectEffect->SetPosition(selectEffect->GetPosition() + kRight * (distance / static_cast<float>(speedAnimation)));
    co_await NextFrame();
  }
  co_await NextFrame();
}

}  // namespace tarvil::ui
