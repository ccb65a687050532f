#pragma once

#include "core/images/images_collection.h"
#include "core/motion/change_value_to_time.h"
#include "engine/base/core/callback.h"
#include "engine/ui/graphics/image.h"

namespace tarvil::ui {

/// A background that is animated the first time that it shows.
class BackgroundImages : public Component {
 public:
  Handle<ChangeValueToTime> animationFirstShow;
  float durationShowAnimation = 0;

  Routine ShowFirstAnimation(float delayStart, Callback<> onComplete);
  /// As a scene starts it, with nothing to tell at the end.
  Routine ShowFirstAnimation(float delayStart) { return ShowFirstAnimation(delayStart, Callback<>()); }
  /// Skips to the animation's end.
  void SetDefaultImage() { animationFirstShow->ChangeValue(1); }
};

/// A slideshow: the front image fades away to reveal the next picture behind it.
class ImageEffectTranslation : public Component {
 public:
  float waitBetweenTranslations = 2;
  float durationTranslation = 1;
  Handle<Image> imageFront;
  Handle<Image> imageBack;
  List<Ref<Sprite>> spriteStack;

  /// An empty collection changes nothing.
  void ShowImages(Handle<ImagesCollection> collection);
  /// The present picture stays.
  void SetDefaultImage() {}

 private:
  void OnEnable() override;
  void Restart(float frontAlpha);
  Routine PlaySlides();
};

}  // namespace tarvil::ui
