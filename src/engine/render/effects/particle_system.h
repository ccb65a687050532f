#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/signal.h"

namespace tarvil::inline engine {

/// Throws small pictures that face the camera along its object's forward direction: sparks, dust, smoke.
/// The ranges are (least, most).
class ParticleSystem : public EffectRenderer {
 public:
  /// Starts from the beginning, with the burst.
  void Play();
  /// Ends the emission; the particles live on.
  void Stop() { emitting = false; }
  /// Back to time 0: drops the particles, and plays again when it does so on enabling.
  void Rewind();
  /// Until the emission is over and the last particle is gone.
  bool IsPlaying() const { return playing; }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  void AddTriangles(const Camera& camera, std::vector<MeshVertex>& corners) override;

  bool playOnEnable = true;
  /// Particles at the start, and then in each second of `duration`.
  int32_t burst = 12;
  float rate = 0;
  float duration = 0;
  /// It emits at its rate until it is stopped.
  bool loop = false;
  Vector2 lifetime{0.4f, 0.8f};
  Vector2 speed{1, 3};
  Vector2 size{0.1f, 0.2f};
  /// A particle's last size as a multiple of its first.
  float growth = 1;
  /// The greatest angle between a particle's way and forward; 180 is every way.
  float spread = 30;
  /// Particles start this far along their way.
  float radius = 0;
  /// Downward acceleration.
  float gravity = 0;
  /// The share of its speed that a particle loses in a second.
  float drag = 0;
  Color startColor;
  Color endColor{1, 1, 1, 0};
  /// Otherwise the particles move with the object.
  bool worldSpace = true;
  /// When it ends playing.
  Signal<> onStop;

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float size;
    float lifetime;
    float age;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void Emit(int count);
  void Advance(float seconds);

  std::vector<Particle> particles;
  bool playing = false;
  bool emitting = false;
  /// The burst waits for the frame's end, since an effect is often moved right after it is shown.
  bool burstDue = false;
  float time = 0;
  float particlesOwed = 0;
};

}  // namespace tarvil::inline engine
