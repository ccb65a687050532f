/*
 * Keeps the stage's lists of lights and environments in enabling order: a component appends itself
 * when enabled and erases itself when disabled, so the back of a list is the latest one still
 * enabled.
 */
#include "engine/render/lighting.h"

#include "engine/reflect/reflect.h"
#include "engine/render/stage.h"

namespace tarvil::inline engine {

TARVIL_REFLECT(Light, Component) { TARVIL_FIELDS(color, ambient, cullingMask); }
TARVIL_REFLECT(Environment, Component) { TARVIL_FIELDS(zenith, horizon, clouds, fog, fogStart, fogEnd); }

void Light::OnEnable() { Stage::Current().lights.push_back(this); }

void Light::OnDisable() { std::erase(Stage::Current().lights, this); }

// Null when none is enabled.
Handle<Environment> Environment::Current() {
  const auto& environments = Stage::Current().environments;
  return environments.empty() ? nullptr : environments.back();
}

void Environment::OnEnable() { Stage::Current().environments.push_back(this); }

void Environment::OnDisable() { std::erase(Stage::Current().environments, this); }

}  // namespace tarvil::inline engine
