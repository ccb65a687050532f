#pragma once

#include "engine/base/core/event.h"
#include "engine/render/effects/post_effect.h"
#include "engine/scene/component.h"

namespace tarvil::battle {

class SwitchFog : public Component {
 public:
  void Switch();
};

/// Turns vertical sync off.
class SwitchVS : public Component {
 private:
  void OnCreate() override;
};

/// Fringes a camera's picture with colour while it is enabled. Without an effect to work through, it disables itself.
class ChromaticAbberation : public Component {
 public:
  /// That of its own object unless set.
  Handle<PostEffect> shader;
  /// In hundredths of the picture.
  float chromaticAbberation = 1;

 private:
  void OnEnable() override;
  void OnStart() override { SetEnabled(static_cast<bool>(shader)); }
  void OnLateUpdate() override;
  void OnDisable() override;
};

/// Turns its object to each camera that is about to draw it, or something below it.
class LookAtCurrentCamera : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  Subscriptions subscriptions;
};

/// Destroys its object after a while.
class ParticleDel : public Component {
 public:
  /// In seconds.
  float lifeTime = 5;

 private:
  void OnStart() override { sceneObject->DestroyAfter(lifeTime); }
};

struct GameSettingData {
  static GameSettingData gameSettingData;

  float sensitivity = 5;
  bool invertControl = false;
};

}  // namespace tarvil::battle
