#pragma once

#include "engine/assets/asset.h"
#include "engine/async/task.h"
#include "engine/render/sprite.h"

namespace tarvil::ui {

/// Sprites that are asked for by name. The result is absent for a name that the set lacks.
class AsyncSpriteDataSet : public Asset {
 public:
  virtual Task<Ref<Sprite>> LoadSpriteByNameAsync(String spriteName) = 0;
};

class AsyncSpriteDataSetArray : public AsyncSpriteDataSet {
 public:
  List<Ref<Sprite>> sprites;

  Task<Ref<Sprite>> LoadSpriteByNameAsync(String spriteName) override;
};

/// Stands for another set, or for an empty one.
class AsyncSpriteDataSetProxy : public AsyncSpriteDataSet {
 public:
  Ref<AsyncSpriteDataSet> proxy;

  Task<Ref<Sprite>> LoadSpriteByNameAsync(String spriteName) override;
};

}  // namespace tarvil::ui
