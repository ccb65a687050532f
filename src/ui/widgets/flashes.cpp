/*
 * Shows short effects: a graphic that fades after each hit, and an object that hides itself after
 * a moment.
 */
#include "ui/widgets/flashes.h"

#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_REFLECT(Fade, Component) {
  TARVIL_FIELDS(speed, image);
  TARVIL_METHODS(Hitmark);
}

TARVIL_REFLECT(EnabelTriger, Component) {}
TARVIL_REFLECT(DestroyThisObject, Component) { TARVIL_FIELDS(timeDie); }

void Fade::OnStart() {
  if (!image) image = GetComponent<Graphic>();
  if (!image) return Log::Error("Error: No image on {}", sceneObject->name);
  // The opacity set in the scene is the one that `Hitmark` restores.
  maxAlpha = image->GetAlpha();
}

void Fade::OnUpdate() {
  constexpr float kInvisible = 0.0001f;
  // Each frame takes a share of what is left, so the steps shrink: at speed 2, frames of 0.1 s
  // turn 1 into 0.8, then 0.64. The threshold ends the writes.
  if (image && image->GetAlpha() > kInvisible) image->SetAlpha(Lerp(image->GetAlpha(), 0, speed * Time::Delta()));
}

Routine EnabelTriger::FadeHit() {
  constexpr float kFlashSeconds = 0.8f;
  sceneObject->Show();
  co_await Delay(kFlashSeconds);
  sceneObject->Hide();
}

}  // namespace tarvil::ui
