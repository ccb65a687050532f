/*
 * Applies single values to the object or graphic that a component belongs to or points at: a
 * colour, an alpha, an angle, a term or a texture. Most of these act when they are called; the
 * colour cycle also runs in each frame, and the localized texture follows language changes while
 * it is enabled.
 */
#include "ui/widgets/setters.h"

#include "engine/assets/terms.h"
#include "engine/async/time.h"
#include "engine/base/text/format.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/text/localized_text.h"

namespace tarvil::ui {

TARVIL_REFLECT(AnimationCurveTransform, Asset) {
  TARVIL_FIELDS(curve);
  TARVIL_METHODS(Transform);
}

TARVIL_REFLECT(ChangeColorByTime, Component) {
  TARVIL_FIELDS(Gradient, TargetGraphic, duration);
  TARVIL_METHODS(SetValue);
}

TARVIL_REFLECT(GraphicColorAlphaChange, Component) {
  TARVIL_FIELDS(graphic);
  TARVIL_PROPERTIES(Alpha);
}

TARVIL_REFLECT(SetTransformZAngle, Component) {
  TARVIL_FIELDS(baseZ);
  TARVIL_METHODS(SetZAngle);
}

TARVIL_REFLECT(LocalizeTermFormatter, Component) {
  TARVIL_FIELDS(format);
  TARVIL_METHODS(SetTerm, FormatTerm);
}

TARVIL_REFLECT(LocalizedTexture, Component) { TARVIL_FIELDS(textures); }

void ChangeColorByTime::SetValue(float time) {
  if (TargetGraphic) TargetGraphic->SetColor(Gradient.Evaluate(time));
}

void ChangeColorByTime::OnUpdate() { SetValue(static_cast<float>(std::fmod(Time::Now(), duration))); }

void SetTransformZAngle::SetZAngle(float z) {
  const Vector3 angles = sceneObject->GetLocalEulerAngles();
  // Starts from `baseZ` and not from the present angle, so repeated calls don't add up: with a
  // base of 90, a `z` of 45 gives 135 each time. The other two axes are kept.
  sceneObject->SetLocalEulerAngles({angles.x, angles.y, baseZ + z});
}

void LocalizeTermFormatter::SetTerm(const String& term) { GetComponent<LocalizedText>()->SetTerm(FormatTerm(term)); }

String LocalizeTermFormatter::FormatTerm(const String& term) const { return FormatInvariant(format, term); }

void LocalizedTexture::OnEnable() {
  subscriptions += Terms::LanguageChanged().Subscribe(this, &LocalizedTexture::Show);
  // A change of language is not heard while the component is disabled, so the picture is brought
  // up to date here.
  Show();
}

void LocalizedTexture::Show() {
  const auto image = GetComponent<RawImage>();
  // Without textures the image keeps the picture it has.
  if (!image || textures.empty()) return;
  const List<String> languages = Terms::Languages();
  int index = 0;
  while (index < languages.Count() && languages[index] != Terms::Language()) ++index;
  // If the language isn't found, `index` ends at the number of languages. With two textures, the
  // third language has index 2, which is out of range, and gets the first texture.
  const Ref<Texture>& chosen = index < textures.Count() && textures[index] ? textures[index] : textures[0];
  // The same sampling as the picture it replaces: a scrolling strip must go on repeating.
  if (const Ref<Texture> shown = image->GetTexture()) chosen->wrap = shown->wrap;
  image->SetTexture(chosen);
}

}  // namespace tarvil::ui
