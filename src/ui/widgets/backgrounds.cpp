/*
 * Animates backgrounds in two ways: one plays a single opening animation after a delay, the other
 * loops through a list of sprites on two stacked images. The slideshow keeps no index: the sprite
 * in the back image marks its place in the list. ShowImages and OnEnable both go through Restart,
 * which stops the old loop first, so that two loops never drive the same images.
 */
#include "ui/widgets/backgrounds.h"

#include "core/common/extensions.h"
#include "core/motion/timed_routine_helpers.h"
#include "engine/async/waits.h"
#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_REFLECT(BackgroundImages, Component) {
  TARVIL_FIELDS(animationFirstShow, durationShowAnimation);
  TARVIL_METHODS(SetDefaultImage);
  type.Method<Overload<float>(&Self::ShowFirstAnimation)>("ShowFirstAnimation");
}

TARVIL_REFLECT(ImageEffectTranslation, Component) {
  TARVIL_FIELDS(waitBetweenTranslations, durationTranslation, imageFront, imageBack, spriteStack);
  TARVIL_METHODS(ShowImages, SetDefaultImage);
}

Routine BackgroundImages::ShowFirstAnimation(float delayStart, Callback<> onComplete) {
  co_await Delay(delayStart);
  co_await StartRoutine(animationFirstShow->PlayToTime(durationShowAnimation, nullptr, false));
  onComplete();
}

void ImageEffectTranslation::ShowImages(Handle<ImagesCollection> collection) {
  const auto images = collection->GetAllImages();
  if (images.empty()) return;
  spriteStack = images.Select([](const Ref<ImageName>& image) { return image->sprite; });
  imageFront->SetSprite(spriteStack.First());
  imageBack->SetSprite(spriteStack.First());
  Restart(1);
}

void ImageEffectTranslation::OnEnable() {
  if (spriteStack.empty()) return;
  if (!imageBack->GetSprite()) imageBack->SetSprite(spriteStack.First());
  // A transparent front leaves the back picture on show, even if the last fade was cut off midway.
  Restart(0);
}

void ImageEffectTranslation::Restart(float frontAlpha) {
  imageFront->SetAlpha(frontAlpha);
  StopAllRoutines();
  PlaySlides();
}

Routine ImageEffectTranslation::PlaySlides() {
  while (true) {
    co_await Delay(waitBetweenTranslations);
    // The front takes over the picture on show before the back moves on, so the fade starts from
    // what is already seen. With A in the back and B after it, the front gets A and the back B.
    imageFront->SetSprite(imageBack->GetSprite());
    imageBack->SetSprite(Extensions::GetNextElement(spriteStack, imageBack->GetSprite()));
    co_await TimedRoutineHelpers::ChageFloatToTime2(*this, durationTranslation, true,
                                                    [this](float alpha) { imageFront->SetAlpha(Clamp01(alpha)); });
  }
}

}  // namespace tarvil::ui
