#include "ui/images/image_downloaded.h"

#include "content/cache/image_downloader_service.h"
#include "core/game_state/network_values.h"
#include "core/services/services.h"
#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_ENUM(ImageDownloaded::TypeImage, Shop)

TARVIL_REFLECT(ImageDownloaded, Component) {
  TARVIL_FIELDS(image, spriteDefault, typeImage);
  TARVIL_METHODS(SetImage, SetImageAsync, SetSprite, PreloadImage);
  TARVIL_PROPERTIES(Sprite);
}

namespace {

Handle<content::ImageDownloaderService> Downloader() { return Services::Get<content::ImageDownloaderService>(); }

}  // namespace

void ImageDownloaded::SetImage(const String& name) {
  FillDefaults();
  SetSprite(spriteDefault);
  const String url = GetUrl(name);
  Log::Info("{}", url);
  const auto show = [this, request = latest.Token()](const Ref<Sprite>& sprite, bool isLoaded) {
    if (isLoaded && !request.IsCancelled()) image->SetSprite(sprite);
  };
  Downloader()->LoadImage(url, {this, show});
}

void ImageDownloaded::SetSprite(Ref<Sprite> sprite) {
  FillDefaults();
  latest.Restart();
  image->SetSprite(std::move(sprite));
}

void ImageDownloaded::PreloadImage(const String& name) { Downloader()->PreloadImage(GetUrl(name)); }

String ImageDownloaded::GetUrl(const String& name) const {
  const String path = typeImage == TypeImage::Shop ? "Images/Shop/" + name : String("");
  return NetworkValues::Get().assetBundlesServer + path + ".png";
}

// A row may be filled before it is first shown, so this cannot be left to the create hook alone.
void ImageDownloaded::FillDefaults() {
  if (std::exchange(hasDefaults, true)) return;
  if (!image) image = sceneObject->GetComponentInChildren<Image>();
  if (!spriteDefault && image) spriteDefault = image->GetSprite();
}

}  // namespace tarvil::ui
