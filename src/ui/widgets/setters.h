#pragma once

#include "engine/assets/asset.h"
#include "engine/base/core/event.h"
#include "engine/base/math/curve.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"

// Small targets for the bindings of scene files.

namespace tarvil::ui {

/// A step of a binding chain that reshapes a number.
class AnimationCurveTransform : public Asset {
 public:
  Curve curve = Curve::Linear();

  float Transform(float value) const { return curve.Evaluate(value); }
};

/// Runs a graphic's colour along a gradient, starting over every `duration` seconds. The gradient itself takes one.
class ChangeColorByTime : public Component {
 public:
  engine::Gradient Gradient;
  Handle<Graphic> TargetGraphic;
  float duration = 1;

  void SetValue(float time);

 private:
  void OnUpdate() override;
};

class GraphicColorAlphaChange : public Component {
 public:
  Handle<Graphic> graphic;

  float GetAlpha() const { return graphic->GetAlpha(); }
  void SetAlpha(float alpha) { graphic->SetAlpha(alpha); }
};

/// Rolls its object to an angle counted from `baseZ`, in degrees.
class SetTransformZAngle : public Component {
 public:
  float baseZ = 0;

  void SetZAngle(float z);
};

/// Makes a term from a name, for the `LocalizedText` of its object to show.
class LocalizeTermFormatter : public Component {
 public:
  String format = "{0}";

  void SetTerm(const String& term);
  String FormatTerm(const String& term) const;
};

/// Gives the `RawImage` of its object the picture of the current language, for pictures with words drawn into them.
/// One texture for each language, in the order of the term files; a missing one falls back to the first.
class LocalizedTexture : public Component {
 public:
  List<Ref<Texture>> textures;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void Show();

  Subscriptions subscriptions;
};

}  // namespace tarvil::ui
