/*
 * Simulates and draws short-lived squares that face the camera. `Play` only sets flags;
 * `OnLateUpdate` then moves the living particles, emits the burst and what the rate owes, and ends
 * the run once nothing is left to emit or show. `AddTriangles` reads the particles without
 * changing them, so several cameras can draw the same state.
 */
#include "engine/render/effects/particle_system.h"

#include <numbers>
#include <random>

#include "engine/async/time.h"
#include "engine/render/camera.h"

namespace tarvil::inline engine {
namespace {

constexpr int kMaxParticles = 512;

// Its own source, so that showing an effect never changes what the game's dice give.
float Within(Vector2 range) {
  // All particle systems draw from this one generator.
  static std::minstd_rand generator;
  return Lerp(range.x, range.y, std::uniform_real_distribution<float>()(generator));
}

Vector3 DirectionInCone(float degrees) {
  // An even choice of the cosine, not of the angle, spreads the directions evenly over the cone's
  // cap; an even angle would crowd them around the middle. At 180 degrees it runs from -1 to 1,
  // the whole sphere.
  const float ahead = Within({std::cos(glm::radians(degrees)), 1});
  const float aside = std::sqrt(std::max(0.0f, 1 - ahead * ahead));
  const float around = Within({0, 2 * std::numbers::pi_v<float>});
  return {aside * std::cos(around), aside * std::sin(around), ahead};
}

}  // namespace

TARVIL_REFLECT(ParticleSystem, EffectRenderer) {
  TARVIL_FIELDS(playOnEnable, burst, rate, duration, loop, lifetime, speed, size, growth, spread, radius, gravity, drag,
                startColor, endColor, worldSpace, onStop);
  TARVIL_METHODS(Play, Stop, Rewind);
}

void ParticleSystem::OnEnable() {
  EffectRenderer::OnEnable();
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  EffectRenderer::OnDisable();
  // Disabling drops everything at once and does not invoke `onStop`.
  particles.clear();
  playing = false;
}

void ParticleSystem::Play() {
  // Particles from an earlier run stay and live out their time beside the new ones.
  playing = emitting = burstDue = true;
  time = particlesOwed = 0;
}

void ParticleSystem::Rewind() {
  particles.clear();
  playing = false;
  if (playOnEnable) Play();
}

void ParticleSystem::OnLateUpdate() {
  if (!playing) return;
  // The old particles move before new ones are made, so a new one is first drawn where it starts.
  Advance(Time::Delta());
  // The flag is cleared even after a `Stop`, so a burst stopped before its first frame is lost.
  if (std::exchange(burstDue, false) && emitting) Emit(burst);
  if (emitting) {
    // The fraction is carried over: a rate of 10 at 0.04 seconds a frame owes 0.4, 0.8, then 1.2,
    // which emits one and keeps 0.2. Without a loop, the last frame counts only what is left of
    // `duration`.
    particlesOwed += rate * (loop ? Time::Delta() : std::min(Time::Delta(), duration - time));
    const int due = FloorToInt(particlesOwed);
    particlesOwed -= static_cast<float>(due);
    Emit(due);
    time += Time::Delta();
    emitting = loop || time < duration;
  }
  if (emitting || !particles.empty()) return;
  playing = false;
  // It comes last, so a listener may call `Play` without its flags being overwritten here.
  onStop.Invoke();
}

void ParticleSystem::Emit(int count) {
  // Particles over the limit are dropped, not put off.
  for (int i = 0; i < count && ParticleCount() < kMaxParticles; ++i) {
    Vector3 direction = DirectionInCone(spread);
    Vector3 position = direction * radius;
    if (worldSpace) {
      direction = sceneObject->GetRotation() * direction;
      position = sceneObject->TransformPoint(position);
    }
    particles.push_back({position, direction * Within(speed), Within(size), Within(lifetime), 0});
  }
}

void ParticleSystem::Advance(float seconds) {
  for (Particle& particle : particles) {
    particle.age += seconds;
    // The exponential makes the slowing independent of the frame rate: two steps of half a second
    // leave the same share as one of a second.
    particle.velocity = particle.velocity * std::exp(-drag * seconds) - kUp * gravity * seconds;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::AddTriangles(const Camera& camera, std::vector<MeshVertex>& corners) {
  const Vector3 right = camera.sceneObject->Right();
  const Vector3 up = camera.sceneObject->Up();
  for (const Particle& particle : particles) {
    const float share = InverseLerp(0, particle.lifetime, particle.age);
    const Vector3 center = worldSpace ? particle.position : sceneObject->TransformPoint(particle.position);
    const float side = particle.size * Lerp(1, growth, share);
    const Color32 color = Color32::Of(Lerp(startColor, endColor, share));
    const auto corner = [&](float u, float v) -> MeshVertex {
      return {.position = center + (right * (u - 0.5f) + up * (v - 0.5f)) * side, .uv = {u, v}, .color = color};
    };
    AddQuad(corners, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
  }
}

}  // namespace tarvil::inline engine
