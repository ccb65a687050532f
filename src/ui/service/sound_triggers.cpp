/*
 * Turns interface events into sound through SfxService, and stays silent when that service is
 * absent. Music has two automatic triggers, enabling and scene focus, which both end in Play;
 * clicks follow the input system's signal for a pressed control.
 */
#include "ui/service/sound_triggers.h"

#include "core/services/services.h"
#include "core/sound/sfx_service.h"
#include "engine/ui/input/input_system.h"
#include "ui/scenes/preload_scene_base.h"
#include "ui/scenes/preload_scene_dispatcher.h"
#include "ui/service/ui_service.h"

namespace tarvil::ui {

TARVIL_REFLECT(SfxPlayMusicClip, Component) {
  TARVIL_FIELDS(playWhenEnabled, playIfSceneFocus, musicClip);
  TARVIL_METHODS(Play);
}

TARVIL_REFLECT(ButtonClick, Component) { TARVIL_METHODS(OnClickSceneObject); }

void SfxPlayMusicClip::Play() {
  if (const auto sfx = Services::Get<SfxService>()) sfx->SwitchMusicSmooth(musicClip);
}

void SfxPlayMusicClip::OnCreate() {
  if (!playIfSceneFocus) return;
  // The dispatcher is looked up only here, so one that is registered later does not trigger this
  // music.
  if (const auto dispatcher = Services::Get<PreloadSceneDispatcher>()) {
    dispatcher->OnEnterPreloadScene.Subscribe(this, &SfxPlayMusicClip::OnEnterPreloadScene);
  }
}

void SfxPlayMusicClip::OnEnable() {
  if (playWhenEnabled) Play();
}

void SfxPlayMusicClip::OnEnterPreloadScene(const Handle<PreloadSceneBase>& entered) {
  // The signal also tells of other scenes, so the entered one must be the scene that holds this
  // component.
  if (entered->sceneObject->GetScene() == sceneObject->GetScene()) Play();
}

void ButtonClick::OnCreate() { InputSystem::Get().controlClicked.Subscribe(this, &ButtonClick::OnClickSceneObject); }

void ButtonClick::OnClickSceneObject(const Handle<SceneObject>& pressed) {
  const auto sfx = Services::Get<SfxService>();
  if (sfx && pressed && Ui().IsEnableUi.Get()) sfx->OnButtonClickSound();
}

}  // namespace tarvil::ui
