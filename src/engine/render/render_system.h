#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace tarvil::inline engine {

struct FrameStats {
  void CountDraw(uint32_t corners) {
    ++drawCalls;
    triangles += static_cast<int>(corners / 3);
  }

  int drawCalls = 0;
  int triangles = 0;
};

/// Draws the cameras and the interface. It is idle in a world without a window.
class RenderSystem : public WorldSystem {
 public:
  RenderSystem();
  ~RenderSystem() override;
  static RenderSystem& Get() { return World::System<RenderSystem>(); }

  /// Starts to use the current graphics context, which must outlive the world.
  void Attach();
  /// Draws the world as it is now, aside from the window. Black when not attached.
  Bitmap Capture();
  /// Of the last picture.
  const FrameStats& Stats() const { return stats; }

  void OnPhase(FramePhase phase) override;

  /// While it is off, frames go by undrawn.
  bool drawsFrames = true;

 private:
  struct Passes;

  void Draw(RenderTexture* screen);

  FrameStats stats;
  bool attached = false;
  std::unique_ptr<Passes> passes;
};

}  // namespace tarvil::inline engine
