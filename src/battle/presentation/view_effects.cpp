/*
 * Holds small scene components that switch fog, turn vertical sync off, drive a colour fringe and
 * turn an object to the camera, along with the shared instance of the setting values. They work
 * independently of one another.
 */
#include "battle/presentation/view_effects.h"

#include "engine/platform/window/display.h"
#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"

namespace tarvil::battle {

TARVIL_REFLECT(SwitchFog, Component) { TARVIL_METHODS(Switch); }
TARVIL_REFLECT(SwitchVS, Component) {}
TARVIL_REFLECT(ChromaticAbberation, Component) { TARVIL_FIELDS(shader, chromaticAbberation); }
TARVIL_REFLECT(LookAtCurrentCamera, Component) {}
TARVIL_REFLECT(ParticleDel, Component) { TARVIL_FIELDS(lifeTime); }

GameSettingData GameSettingData::gameSettingData;

void SwitchFog::Switch() {
  if (const auto environment = Environment::Current()) environment->fog = !environment->fog;
}

void SwitchVS::OnCreate() { Display::Get().vSyncCount = 0; }

void ChromaticAbberation::OnEnable() {
  if (!shader) shader = GetComponent<PostEffect>();
  if (shader) shader->SetEnabled(true);
}

void ChromaticAbberation::OnLateUpdate() {
  // Copied every frame, so a change of the field shows without enabling the component again; a
  // value of 1 becomes 0.01.
  if (shader) shader->aberration = chromaticAbberation / 100;
}

void ChromaticAbberation::OnDisable() {
  if (shader) shader->SetEnabled(false);
}

void LookAtCurrentCamera::OnEnable() {
  const auto renderer = sceneObject->GetComponentInChildren<Renderer>();
  if (!renderer) return;
  // Turning the object when a camera is about to draw, and not once a frame, lets it face several
  // cameras in the same frame.
  subscriptions += renderer->willRender.Subscribe(
      this, [this](const Handle<Camera>& camera) { sceneObject->LookAt(camera->sceneObject->GetPosition()); });
}

}  // namespace tarvil::battle
