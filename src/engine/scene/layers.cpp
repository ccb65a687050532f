#include "engine/scene/layers.h"

#include "engine/reflect/json_mapping.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {
namespace {

/// Only by name, so that no document can make a layer that a mask has no bit for.
bool ReadLayer(Layer&, const Json& json, JsonReader&) {
  if (!json.IsText()) throw DocumentError(json, "expected the name of a layer");
  return false;
}

bool ReadMask(LayerMask& mask, const Json& json, JsonReader& reader) {
  mask = LayerMask::All();
  if (json == Json("all")) return true;
  mask = LayerMask::Of();
  for (const Layer layer : reader.Read<List<Layer>>(json)) mask.bits |= LayerMask::Of(layer).bits;
  return true;
}

}  // namespace

TARVIL_ENUM(Layer, Default, IgnoreRaycast, Interface, Preview, Foreground, Figures, Scenery, Pickups, Effects, Thermal)
TARVIL_REFLECT(Layer) { type.ReadWith<ReadLayer>(); }
TARVIL_REFLECT(LayerMask) { type.ReadWith<ReadMask>(); }

}  // namespace tarvil::inline engine
