#pragma once

#include <cstdint>

namespace tarvil::inline engine {

/// Sorts objects for cameras and ray casts.
enum class Layer : int32_t {
  Default,
  IgnoreRaycast,
  Interface,
  Preview,
  Foreground,
  Figures,
  Scenery,
  Pickups,
  Effects,
  Thermal
};

/// A set of layers. A scene file lists their names, or says `all`.
struct LayerMask {
  uint32_t bits = ~0u;

  static constexpr LayerMask All() { return {}; }
  static constexpr LayerMask Of(auto... layers) { return {(0u | ... | (1u << static_cast<int32_t>(layers)))}; }

  constexpr LayerMask With(Layer layer) const { return {bits | Of(layer).bits}; }
  constexpr LayerMask Without(Layer layer) const { return {bits & ~Of(layer).bits}; }
  constexpr bool Has(Layer layer) const { return (bits & Of(layer).bits) != 0; }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace tarvil::inline engine
