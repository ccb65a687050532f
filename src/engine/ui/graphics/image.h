#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/sprite.h"
#include "engine/ui/graphics/graphic.h"

namespace tarvil::inline engine {

/// How an image is cut back to its `fillAmount`: where the part that stays begins, or which way it turns from the top.
enum class FillMode : int32_t { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

/// A sprite; or, without one, a rectangle that can be rounded, bordered, shaded and given a shadow.
class Image : public Graphic {
 public:
  Ref<Sprite> GetSprite() const { return sprite; }
  void SetSprite(Ref<Sprite> value);
  bool IsPreserveAspect() const { return preserveAspect; }
  void SetPreserveAspect(bool value) { ChangeLook(preserveAspect, value); }
  /// The edges of the sprite, in its pixels, that keep their size while the middle stretches; by default its own.
  Padding GetSlice() const { return slice; }
  void SetSlice(Padding value) { ChangeLook(slice, value); }
  /// Gives the rectangle the sprite's size.
  void SetNativeSize();

  float GetFillAmount() const { return fillAmount; }
  void SetFillAmount(float value) { ChangeLook(fillAmount, Clamp01(value)); }
  FillMode GetFill() const { return fill; }
  void SetFill(FillMode value) { ChangeLook(fill, value); }

  /// No more than half the shorter side counts, so a large one makes a pill or a disc.
  float GetRadius() const { return radius; }
  void SetRadius(float value) { ChangeLook(radius, value); }
  float GetBorder() const { return border; }
  void SetBorder(float value) { ChangeLook(border, value); }
  Color GetBorderColor() const { return borderColor; }
  void SetBorderColor(Color value) { ChangeLook(borderColor, value); }
  /// What the colour is multiplied by at the bottom, or at the right when `sideways`.
  Color GetShade() const { return shade; }
  void SetShade(Color value) { ChangeLook(shade, value); }
  /// The colour at that edge outright.
  std::optional<Color> GetGradient() const { return gradient; }
  void SetGradient(std::optional<Color> value) { ChangeLook(gradient, value); }
  float GetShadow() const { return shadow; }
  void SetShadow(float value) { ChangeLook(shadow, value); }
  Color GetShadowColor() const { return shadowColor; }
  void SetShadowColor(Color value) { ChangeLook(shadowColor, value); }

  bool sideways = false;
  /// Draws nothing while it has no sprite, as suits a picture that code fills in.
  bool needsSprite = false;

 protected:
  void BuildMesh(UiMesh& mesh, const Rect& rect) override;

 private:
  void AddShape(UiMesh& mesh, const Rect& rect) const;
  void AddSprite(UiMesh& mesh, const Rect& rect) const;
  void ApplyGradient(UiMesh& mesh, size_t firstQuad, const Rect& rect) const;
  Rect FittedRect(const Rect& rect) const;
  Rect FilledPart(const Rect& rect) const;

  Ref<Sprite> sprite;
  bool preserveAspect = false;
  Padding slice;
  float fillAmount = 1;
  FillMode fill = FillMode::Left;
  float radius = 0;
  float border = 0;
  Color borderColor;
  Color shade;
  std::optional<Color> gradient;
  float shadow = 0;
  Color shadowColor{0, 0, 0, 0.45f};
};

/// A texture, or a part of it: a downloaded picture, or what a camera sees. Draws nothing without one.
class RawImage : public Graphic {
 public:
  Ref<Texture> GetTexture() const { return texture; }
  void SetTexture(Ref<Texture> value) { ChangeLook(texture, std::move(value)); }
  /// In 0..1, y up.
  Rect GetUvRect() const { return uvRect; }
  void SetUvRect(Rect value) { ChangeLook(uvRect, value); }

 protected:
  void BuildMesh(UiMesh& mesh, const Rect& rect) override;

 private:
  Ref<Texture> texture;
  Rect uvRect{{0, 0}, {1, 1}};
};

}  // namespace tarvil::inline engine
