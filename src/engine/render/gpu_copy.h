#pragma once

namespace tarvil::inline engine {

/// What the renderer keeps on the graphics device for a texture or a mesh. It is made at the first draw, so assets
/// load without a device.
class GpuCopy {
 public:
  virtual ~GpuCopy() = default;
};

}  // namespace tarvil::inline engine
