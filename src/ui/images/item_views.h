#pragma once

#include "core/images/images_collection.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"

namespace tarvil::ui {

/// Puts the picture of a named item into the `Image` of its object, once that has loaded. Only the latest request
/// counts, and one that finds no picture leaves the image as it is.
class AbstractAsyncImageView : public Component {
 public:
  void LoadImage(String name) { LoadImageAsync(std::move(name), cancellationTokenSource.Restart()); }
  Task<> LoadImageAsync(String name, CancellationToken token);
  virtual Task<Ref<Sprite>> LoadSpriteAsync(String name);

 protected:
  using Collection = Task<Handle<ImagesCollection>>;
  virtual Collection LoadImagesCollectionAsync() { co_return nullptr; }

 private:
  CancellationSource cancellationTokenSource;
};

class RifleView : public AbstractAsyncImageView {
 public:
  void SetRifleName(String name) { LoadImage(std::move(name)); }

 private:
  Collection LoadImagesCollectionAsync() override;
};

class RifleAddonView : public AbstractAsyncImageView {
 public:
  void SetRifleAddonName(String name) { LoadImage(std::move(name)); }

 private:
  Collection LoadImagesCollectionAsync() override;
};

class ArmorView : public AbstractAsyncImageView {
 public:
  void SetArmorName(String name) { LoadImage(std::move(name)); }

 private:
  Collection LoadImagesCollectionAsync() override;
};

class ArmorAddonView : public AbstractAsyncImageView {
 public:
  void SetArmorAddonName(String name) { LoadImage(std::move(name)); }

 private:
  Collection LoadImagesCollectionAsync() override;
};

}  // namespace tarvil::ui
