#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tarvil::ui {

class PreloadSceneBase;

/// A scene's music.
class SfxPlayMusicClip : public Component {
 public:
  void Play();

  bool playWhenEnabled = false;
  /// Plays each time that its scene gains the focus.
  bool playIfSceneFocus = false;
  Ref<AudioClip> musicClip;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnEnterPreloadScene(const Handle<PreloadSceneBase>& entered);
};

/// Makes the click of every control in the game, unless the interface is switched off.
class ButtonClick : public Component {
 public:
  void OnClickSceneObject(const Handle<SceneObject>& pressed);

 private:
  void OnCreate() override;
};

}  // namespace tarvil::ui
