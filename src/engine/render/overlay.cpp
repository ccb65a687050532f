/*
 * Gathers a frame's flat triangles in shared vertex and index arrays, with a list of draws that
 * refer to runs of indices. Both ways of adding append corners and indices, then `Record` extends
 * an existing draw or inserts a new one.
 */
#include "engine/render/overlay.h"

namespace tarvil::inline engine {

void OverlayBatch::AddQuads(const Ref<Texture>& texture, std::span<const OverlayVertex> corners) {
  const size_t firstIndex = indices.size();
  const auto base = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  // Corners beyond a multiple of four get no indices: six corners make one quad.
  for (uint32_t quad = base; quad + 4 <= vertices.size(); quad += 4) {
    indices.insert(indices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
  }
  Record(texture, firstIndex);
}

void OverlayBatch::AddTriangles(const Ref<Texture>& texture, std::span<const OverlayVertex> corners,
                                std::span<const uint32_t> triangles) {
  // Checked before anything is appended, so a bad corner leaves the batch unchanged.
  for (const uint32_t corner : triangles) {
    if (corner >= corners.size()) ThrowOutOfRange(corner, corners.size());
  }
  const size_t firstIndex = indices.size();
  const auto base = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  // Drops an incomplete last triangle: of 8 indices, 6 are used.
  for (const uint32_t corner : triangles.first(triangles.size() / 3 * 3)) indices.push_back(base + corner);
  Record(texture, firstIndex);
}

void OverlayBatch::Clear() {
  order = 0;
  clip.reset();
  vertices.clear();
  indices.clear();
  draws.clear();
}

void OverlayBatch::Record(const Ref<Texture>& texture, size_t firstIndex) {
  const auto count = static_cast<uint32_t>(indices.size() - firstIndex);
  if (count == 0) return;
  // The place after all draws of the same or a lower order, which keeps the list sorted and later
  // additions on top.
  const auto place = std::ranges::upper_bound(draws, order, {}, &Draw::order);
  if (place != draws.begin()) {
    Draw& last = *std::prev(place);
    // A draw is one unbroken run, so it cannot grow once another draw's indices have followed its
    // own.
    const bool adjoins = last.firstIndex + last.indexCount == firstIndex;
    if (adjoins && last.order == order && last.texture == texture && last.clip == clip) {
      last.indexCount += count;
      return;
    }
  }
  draws.insert(place, {order, texture, clip, static_cast<uint32_t>(firstIndex), count});
}

const OverlayBatch& Overlay::Collect() {
  batch.Clear();
  filling.Invoke(&batch);
  return batch;
}

}  // namespace tarvil::inline engine
