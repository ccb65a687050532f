/*
 * Sorts quads into draw calls by texture, clip and order, and hands them to the overlay batch. Add
 * moves each corner into window pixels, tints it and appends it to the call that CallFor picks, an
 * earlier one if that does not change what lies on top. Submit then sends the calls in the order
 * in which they were opened. Clear has to come between frames, or the earlier quads are sent
 * again.
 */
#include "engine/ui/graphics/painter.h"

#include "engine/ui/graphics/atlas.h"

namespace tarvil::inline engine {
namespace {

bool Encloses(const Rect& outer, const Rect& inner) {
  return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.Max(), outer.Max()));
}

// Not at one half, where centred things often lie and rounding errors would tear a glyph's corners apart.
float NearestPixel(float at) { return std::floor(at + 0.47f); }

}  // namespace

bool Painter::Call::Covers(const Rect& area) const {
  return std::ranges::any_of(areas, [&](const Rect& mine) { return Overlap(mine, area); });
}

void Painter::Clear() {
  for (Call& call : calls) {
    call.texture = nullptr;
    call.areas.clear();
    call.corners.clear();
  }
  used = 0;
}

Painter::Call& Painter::CallFor(const Ref<Texture>& texture, const Stroke& stroke) {
  const Rect shown = Intersection(stroke.bounds, stroke.clip);
  const bool isWhole = Encloses(stroke.clip, stroke.bounds);
  // Goes back from the latest call and stops at another order, or at a call that overlaps what is
  // shown here: joining anything before that one would put this mesh beneath it.
  for (size_t i = used; i-- > 0 && calls[i].order == order;) {
    Call& call = calls[i];
    // A different clip will do when neither clip cuts into the mesh, as the result is then the
    // same under both.
    if (call.texture == texture && (call.clip == stroke.clip || (isWhole && Encloses(call.clip, stroke.bounds)))) {
      if (!Encloses(call.areas.back(), shown)) call.areas.push_back(shown);
      return call;
    }
    if (call.Covers(shown)) break;
  }

  if (used == calls.size()) calls.emplace_back();
  Call& call = calls[used++];
  call.order = order;
  call.texture = texture;
  call.clip = stroke.clip;
  // Starts with one area, so `areas.back()` above has something to read in every call in use.
  call.areas.assign(1, shown);
  return call;
}

void Painter::Add(const UiMesh& mesh, const Stroke& stroke) {
  Call* call = nullptr;
  Color color = Color::Clear();
  Color32 tinted = Color32::Of(color);
  for (const UiMesh::Quad& quad : mesh.quads) {
    // CallFor may grow the vector and move its calls, so the old pointer must not be used after
    // it.
    if (!call || call->texture.Get() != quad.texture.Get()) call = &CallFor(quad.texture, stroke);
    for (const UiVertex& corner : quad.corners) {
      // Converts a colour only when it differs from the previous corner's, which spares the work
      // for runs of one colour.
      if (corner.color != color) tinted = Color32::Of((color = corner.color) * stroke.tint);
      Vector2 position = stroke.plane.Apply(corner.position);
      if (stroke.snapsToPixels) position = {NearestPixel(position.x), NearestPixel(position.y)};
      call->corners.push_back({position, corner.uv, tinted});
    }
  }
}

void Painter::Submit(OverlayBatch& batch) const {
  for (const Call& call : std::span(calls).first(used)) {
    batch.SetOrder(call.order);
    batch.SetClip(call.clip);
    // A quad without a texture of its own draws from the atlas, looked up only now, at submission.
    batch.AddQuads(call.texture ? call.texture : Atlas::Get().GetTexture(), call.corners);
  }
  // Lifts the last call's clip from whatever is added to the batch next.
  batch.SetClip(std::nullopt);
}

}  // namespace tarvil::inline engine
