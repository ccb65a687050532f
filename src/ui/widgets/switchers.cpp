/*
 * Switches the look of several graphics in one call, by sprite set or by colour. The index and
 * bool forms of SetColor end in the Color form, which paints the graphics and then raises
 * `onColorChanged`.
 */
#include "ui/widgets/switchers.h"

#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_REFLECT(SwitchImages, Component) {
  TARVIL_FIELDS(images, enableSprites, disableSprites);
  TARVIL_METHODS(EnableSprites, DisableSprites);
}

TARVIL_REFLECT(SwitchColors, Component) {
  TARVIL_FIELDS(colors, graphics, onColorChanged);
  type.Method<Overload<Color>(&Self::SetColor)>("SetColor");
  type.Method<Overload<int32_t>(&Self::SetColor)>("SetColor");
  type.Method<Overload<bool>(&Self::SetColor)>("SetColor");
}

void SwitchImages::Apply(const List<Ref<Sprite>>& sprites) {
  // Runs over the images, so each set needs a sprite at every image's index.
  for (int i = 0; i < images.Count(); ++i) images[i]->SetSprite(sprites[i]);
}

void SwitchColors::SetColor(Color color) {
  for (const Handle<Graphic>& graphic : graphics) graphic->SetColor(color);
  onColorChanged.Invoke(color);
}

void SwitchColors::SetColor(int32_t index) {
  // A bad index changes no colour and raises no signal.
  if (!colors.HasIndex(index)) return Log::Error("out out colors index");
  SetColor(colors[index]);
}

}  // namespace tarvil::ui
