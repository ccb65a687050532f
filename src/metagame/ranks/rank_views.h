#pragma once

#include "engine/async/task.h"
#include "engine/scene/signal.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "ui/windows/modal_window.h"

namespace tarvil::metagame {

/// Shows the badge of a rank in an image, and `spriteDefault` until it has loaded.
class RankImage : public Component {
 public:
  /// Costs nothing for the rank that it shows already, so it may be called in every frame.
  void SetRank(int32_t index) {
    if (index != requestedRank) SetImageAsync(index);
  }
  Task<> SetImageAsync(int32_t index);

  /// Unless set, the first image on or below its object, and that image's sprite.
  Handle<Image> image;
  Ref<Sprite> spriteDefault;

 private:
  void FindImage();

  int modCount = 0;
  std::optional<int32_t> requestedRank;
};

/// Hands the badge of a rank to its bindings, and `defaultSprite` until it has loaded.
class RankView : public Component {
 public:
  void SetRank(int32_t index) { LoadImagesAsync(index); }
  Task<> LoadImagesAsync(int32_t index);

  SignalSprite onSpriteChange;
  Ref<Sprite> defaultSprite;
  int32_t defaultRank = 0;
  bool loadDefaultRank = false;

 private:
  void OnCreate() override;

  int modCount = 0;
};

/// Shows the reputation earned towards the next rank, as a bar and as "120 / 310". Give it the goal first.
class RankProgressView : public Component {
 public:
  void SetGoal(int64_t points) { goal = points; }
  void SetEarned(int64_t points);

  Handle<Image> fill;
  Handle<Text> label;

 private:
  int64_t goal = 0;
};

/// Tells the player which rank something takes.
class WindowYouNeedRank : public Component {
 public:
  void ShowWindowSprite(const Ref<Sprite>& sprite);
  void SetText(const String& text) { textDescription->SetText(text); }
  void Hide() { modalWindow->Hide(); }

  Handle<Text> textDescription;
  Handle<Image> rankImage;
  Handle<ui::ModalWindow> modalWindow;
};

class RanksListUI : public Component {};

}  // namespace tarvil::metagame
