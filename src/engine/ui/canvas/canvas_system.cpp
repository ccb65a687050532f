/*
 * Keeps the enabled canvases in `layers`, refits them and flushes the layout queue in the Input
 * and Layout phases, and paints them when the overlay is filled. Painting sorts the layers, then
 * walks each canvas's tree with the state inherited so far.
 */
#include "engine/ui/canvas/canvas_system.h"

#include "engine/ui/graphics/atlas.h"
#include "engine/ui/layout/layout_queue.h"

namespace tarvil::inline engine {
namespace {

int NestingOf(const Canvas& canvas) {
  const auto outer = canvas.Outer();
  return outer ? NestingOf(*outer) + 1 : 0;
}

}  // namespace

CanvasSystem::CanvasSystem() { World::System<Overlay>().filling.Subscribe(this, &CanvasSystem::Fill); }

void CanvasSystem::Add(Canvas& canvas) { layers.push_back({&canvas, ++lastSerial}); }

void CanvasSystem::Remove(const Canvas& canvas) {
  // Entries whose canvas is gone are dropped too, since the other methods dereference every entry.
  std::erase_if(layers, [&](const Layer& layer) { return !layer.canvas || layer.canvas == &canvas; });
}

void CanvasSystem::OnPhase(FramePhase phase) {
  if (phase == FramePhase::Input || phase == FramePhase::Layout) Update();
}

void CanvasSystem::Update() {
  for (const Layer& layer : layers) layer.canvas->FitToScreen();
  World::System<LayoutQueue>().Flush();
}

Inherited CanvasSystem::InheritedBy(const SceneObject& object) {
  const auto parent = object.GetParent();
  // Ancestors apply first, from the root down. The order matters: a mask narrows the clip, while a
  // canvas not drawn in place replaces it.
  Inherited state = parent ? InheritedBy(*parent) : Inherited{};
  if (RectTransform* rect = RectTransform::Find(object)) Affect(*rect, state);
  return state;
}

void CanvasSystem::Affect(RectTransform& rect, Inherited& state) {
  for (const auto& part : rect.Parts()) {
    if (part && part->IsEnabled()) part->Affect(state);
  }
}

bool CanvasSystem::IsLeftOutOfParent(RectTransform& rect) {
  return std::ranges::any_of(rect.Parts(), [](const auto& part) {
    const auto* canvas = dynamic_cast<Canvas*>(part.Get());
    // A canvas with an order of its own is walked as a separate layer; a disabled one hides its
    // subtree.
    return canvas && !(canvas->IsEnabled() && canvas->IsDrawnInPlace());
  });
}

const std::vector<CanvasSystem::Layer>& CanvasSystem::SortedLayers() {
  for (Layer& layer : layers) {
    const Canvas& canvas = *layer.canvas;
    const auto scene = canvas.sceneObject->GetScene();
    // Compared from left to right, lowest at the back. At equal order and scene, a nested canvas
    // comes in front of its outer one, and then the one enabled later wins.
    layer.rank = {canvas.TotalOrder(), scene ? scene->id : 0, NestingOf(canvas), layer.serial};
  }
  std::ranges::sort(layers, {}, &Layer::rank);
  return layers;
}

void CanvasSystem::Fill(OverlayBatch* batch) {
  Update();
  const uint32_t generation = Atlas::Get().Generation();
  PaintAll();
  // A full atlas starts afresh, which spoils what was painted up to then.
  if (Atlas::Get().Generation() != generation) PaintAll();
  painter.Submit(*batch);
}

void CanvasSystem::PaintAll() {
  painter.Clear();
  for (const Layer& layer : SortedLayers()) {
    painter.SetOrder(std::get<0>(layer.rank));
    // Does nothing for a canvas drawn in place, which its outer canvas's walk reaches.
    Walk(*layer.canvas, [this](UiComponent& part, const Inherited& state) {
      if (state.tint.a >= kInvisible) Guarded([&] { part.Paint(painter, state); });
    });
  }
}

}  // namespace tarvil::inline engine
