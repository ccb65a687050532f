/*
 * Builds the quads for a sprite, a drawn shape or a bare texture. BuildMesh first fits the
 * rectangle to the sprite's proportions, then lays out either nine sprite patches or a rounded
 * shape with its shadow, and finally cuts away what the fill amount leaves out. Gradient and shade
 * are applied by recolouring corners that are already in the mesh, so the order in which parts are
 * added decides which of them are recoloured.
 */
#include "engine/ui/graphics/image.h"

#include "engine/ui/canvas/scene_forms.h"

namespace tarvil::inline engine {
namespace {

/// How far a shadow falls, as a share of its softness.
constexpr float kShadowDrop = 0.35f;

bool IsRadial(FillMode fill) { return fill == FillMode::Clockwise || fill == FillMode::CounterClockwise; }

// The four directions point inwards from two opposite corners, so what remains lies within `part`.
void CutTo(UiMesh& mesh, const Rect& part) {
  mesh.KeepSide(part.min, {1, 0});
  mesh.KeepSide(part.min, {0, 1});
  mesh.KeepSide(part.Max(), {-1, 0});
  mesh.KeepSide(part.Max(), {0, -1});
}

}  // namespace

TARVIL_REFLECT(FillMode) {
  NameEnumerators(type, {"left", "right", "bottom", "top", "clockwise", "counter-clockwise"});
}

TARVIL_REFLECT(Image, Graphic) {
  TARVIL_FIELDS(sideways, needsSprite);
  TARVIL_STORED_PROPERTIES(Sprite, PreserveAspect, Slice, FillAmount, Fill, Radius, Border, BorderColor, Shade,
                           Gradient, Shadow, ShadowColor);
  TARVIL_METHODS(SetSprite, SetFillAmount, SetBorderColor, SetNativeSize);
}

TARVIL_REFLECT(RawImage, Graphic) {
  TARVIL_STORED_PROPERTIES(Texture, UvRect);
  TARVIL_METHODS(SetTexture);
}

void Image::SetSprite(Ref<Sprite> value) { ChangeLook(sprite, std::move(value)); }

void Image::SetNativeSize() {
  if (sprite) GetRectTransform()->SetSize(sprite->rect.size);
}

void Image::BuildMesh(UiMesh& mesh, const Rect& rect) {
  if (fillAmount <= 0 || (needsSprite && !sprite)) return;
  // A faded-out picture would still cost a pass over its pixels.
  if (sprite && GetAlpha() <= 0 && !gradient && border <= 0) return;
  const Rect fitted = FittedRect(rect);
  if (sprite) {
    AddSprite(mesh, fitted);
  } else {
    // A shape is built at its reduced size, so its rounded ends stay whole on a half-filled bar. A
    // sprite is laid out in full and cut afterwards, which leaves its picture unsqueezed.
    AddShape(mesh, FilledPart(fitted));
  }
  if (fillAmount >= 1) return;

  if (IsRadial(fill)) {
    mesh.KeepSector(fitted.Center(), fillAmount, fill == FillMode::Clockwise);
  } else if (sprite) {
    CutTo(mesh, FilledPart(fitted));
  }
}

Rect Image::FittedRect(const Rect& rect) const {
  // A sprite without area would lead to a division by zero below.
  if (!sprite || !preserveAspect || sprite->rect.size.x * sprite->rect.size.y <= 0) return rect;
  const Vector2 ratio = rect.size / sprite->rect.size;
  // The smaller ratio makes the whole sprite fit: 100 x 50 in a rectangle of 200 x 200 has ratios
  // 2 and 4, and becomes 200 x 100 in the centre.
  const Vector2 size = sprite->rect.size * std::min(ratio.x, ratio.y);
  return {rect.Center() - size * 0.5f, size};
}

Rect Image::FilledPart(const Rect& rect) const {
  if (IsRadial(fill)) return rect;
  const Axis axis = fill == FillMode::Left || fill == FillMode::Right ? kHorizontal : kVertical;
  Rect part = rect;
  part.size[axis] *= fillAmount;
  // The part otherwise begins at the low edge. With 0.25 of a width of 80, Left keeps the first 20
  // units and Right the last 20; the other axis is at full size, so its start does not move.
  if (fill == FillMode::Right || fill == FillMode::Top) part.min = rect.Max() - part.size;
  return part;
}

void Image::AddShape(UiMesh& mesh, const Rect& rect) const {
  if (shadow > 0) {
    // The y axis points up, so the shadow falls by subtracting: a softness of 20 lowers it by 7.
    const Rect dropped{rect.min - Vector2(0, shadow * kShadowDrop), rect.size};
    constexpr float kNearlyOpaque = 0.9f;
    mesh.AddRounded(dropped, {.radius = radius, .blur = shadow, .hollow = GetAlpha() > kNearlyOpaque}, shadowColor);
  }
  // Counted after the shadow, so that the gradient leaves the shadow alone; the border is added
  // after the gradient for the same reason.
  const size_t firstQuad = mesh.quads.size();
  // A gradient may begin with nothing, and still needs its quads.
  mesh.AddRounded(rect, {.radius = radius}, gradient ? Color::White() : GetColor());
  ApplyGradient(mesh, firstQuad, rect);
  if (border > 0) mesh.AddRounded(rect, {.radius = radius, .rim = border}, borderColor);
}

void Image::AddSprite(UiMesh& mesh, const Rect& rect) const {
  if (!sprite->texture) return;
  const SliceBorder& own = sprite->border;
  // A slice with any edge set replaces the sprite's own border entirely, not edge by edge.
  const Padding edges = slice != Padding{} ? slice : Padding{own.left, own.top, own.right, own.bottom};
  // Shrinks the edges when they don't fit: 40 units of edges in a width of 30 are scaled by 0.75,
  // and the middle gets no width. The inner maximum avoids dividing by zero when there are no
  // edges.
  const Vector2 squeeze = glm::min(Vector2(1), rect.size / glm::max(edges.Total(), Vector2(1)));
  const Vector2 high = edges.Total() - edges.Low();
  const Rect uv = sprite->UvRect();
  const Vector2 texel = 1.0f / sprite->texture->Size();
  // Four grid lines for each axis, here in the rectangle and below in the texture. Only these are
  // squeezed, so a small image still shows its edges whole.
  const std::array<Vector2, 4> at{rect.min, rect.min + edges.Low() * squeeze, rect.Max() - high * squeeze, rect.Max()};
  const std::array<Vector2, 4> from{uv.min, uv.min + edges.Low() * texel, uv.Max() - high * texel, uv.Max()};
  const auto patch = [](const std::array<Vector2, 4>& lines, size_t x, size_t y) {
    const Vector2 min{lines[x].x, lines[y].y};
    return Rect{min, Vector2(lines[x + 1].x, lines[y + 1].y) - min};
  };

  for (size_t y = 0; y < 3; ++y) {
    // Without edges the outer patches have no area and the middle one covers the rectangle.
    for (size_t x = 0; x < 3; ++x) mesh.AddPicture(patch(at, x, y), sprite->texture, patch(from, x, y), GetColor());
  }
  ApplyGradient(mesh, 0, rect);
  if (border > 0) mesh.AddRounded(rect, {.radius = radius, .rim = border}, borderColor);
}

void Image::ApplyGradient(UiMesh& mesh, size_t firstQuad, const Rect& rect) const {
  const Color end = gradient.value_or(GetColor()) * shade;
  if (!gradient && end == GetColor()) return;
  for (UiMesh::Quad& quad : std::span(mesh.quads).subspan(firstQuad)) {
    for (UiVertex& corner : quad.corners) {
      // The share runs from 0 at the bottom left to 1 at the top right. The vertical case turns it
      // round, so a corner a quarter of the way up is blended 0.75 towards `end`.
      const Vector2 share = (corner.position - rect.min) / rect.size;
      corner.color = Lerp(GetColor(), end, sideways ? share.x : 1 - share.y);
    }
  }
}

void RawImage::BuildMesh(UiMesh& mesh, const Rect& rect) {
  if (texture) mesh.AddPicture(rect, texture, uvRect, GetColor());
}

}  // namespace tarvil::inline engine
