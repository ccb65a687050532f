#include "ui/images/flag_view.h"

#include "content/cache/resources_service.h"
#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_REFLECT(FlagView, Component) {
  TARVIL_FIELDS(onSpriteChange, defaultSprite);
  TARVIL_METHODS(SetFlag);
}

Task<> FlagView::LoadImagesAsync(String flagName) {
  const CancellationToken request = latest.Restart();
  onSpriteChange.Invoke(defaultSprite);
  const Ref<Sprite> sprite = co_await content::ResourcesService::Get().GetFlagSpriteAsync(flagName.Or(""));
  if (sprite && !request.IsCancelled()) onSpriteChange.Invoke(sprite);
}

}  // namespace tarvil::ui
