#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/graphics/image.h"

namespace tarvil::ui {

/// Gives each image the sprite at its own index in one of two sets.
class SwitchImages : public Component {
 public:
  List<Handle<Image>> images;
  List<Ref<Sprite>> enableSprites;
  List<Ref<Sprite>> disableSprites;

  void EnableSprites() { Apply(enableSprites); }
  void DisableSprites() { Apply(disableSprites); }

 private:
  void Apply(const List<Ref<Sprite>>& sprites);
};

/// Colours several graphics at once, outright or from a palette.
class SwitchColors : public Component {
 public:
  List<Color> colors;
  List<Handle<Graphic>> graphics;
  SignalColor onColorChanged;

  void SetColor(Color color);
  void SetColor(int32_t index);
  /// The first colour for false, the second for true.
  void SetColor(bool isOn) { SetColor(isOn ? 1 : 0); }
};

}  // namespace tarvil::ui
