#pragma once

#include <vector>

#include "engine/scene/world.h"

namespace tarvil::inline engine {

class Camera;
class Environment;
class Light;
class Renderer;

/// What takes part in the 3D picture now, each in the order of enabling. The components enter and leave by themselves.
struct Stage : WorldSystem {
  static Stage& Current() { return World::System<Stage>(); }

  std::vector<Camera*> cameras;
  std::vector<Renderer*> renderers;
  std::vector<Light*> lights;
  std::vector<Environment*> environments;
};

}  // namespace tarvil::inline engine
