#pragma once

#include "engine/async/cancellation.h"
#include "engine/ui/graphics/image.h"

namespace tarvil::ui {

/// Shows a default sprite, and then the picture from the content server that was asked for last.
class ImageDownloaded : public Component {
 public:
  enum class TypeImage : int32_t { Shop };

  /// Unless set, the first on or under its object.
  Handle<Image> image;
  /// Unless set, what the image showed at first. It stays when a download fails.
  Ref<Sprite> spriteDefault;
  TypeImage typeImage = TypeImage::Shop;

  void SetImage(const String& name);
  void SetImageAsync(const String& name) { SetImage(name); }
  /// Takes the place of any picture that is on its way.
  void SetSprite(Ref<Sprite> sprite);
  /// Fetches it into the cache without showing it.
  void PreloadImage(const String& name);
  String GetUrl(const String& name) const;

 private:
  void OnCreate() override { FillDefaults(); }
  void FillDefaults();

  CancellationSource latest;
  bool hasDefaults = false;
};

}  // namespace tarvil::ui
