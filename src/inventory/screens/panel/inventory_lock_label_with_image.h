#pragma once

#include "core/localization/localization.h"
#include "engine/async/cancellation.h"
#include "metagame/ranks/rank_views.h"
#include "ui/formatters/text_processors.h"
#include "ui/images/async_sprite_data_set.h"

namespace tarvil::inventory {

/// Stands in for the action button while an item asks for a rank or an insignia. A press tells which.
class InventoryLockLabelWithImage : public Component {
 public:
  Task<> ShowYouNeedRank(int32_t levelRank);
  Task<> ShowYouNeedInsignia(String insigniaName);
  void OnPressThis() const;

  Handle<Image> imageRank;
  Handle<metagame::WindowYouNeedRank> windowYouNeedRank;
  Ref<ui::AsyncSpriteDataSet> asyncSpriteDataSetArray;
  Handle<SceneObject> needRankLabel;
  Handle<SceneObject> needInsigniaLabel;
  Ref<ui::TextProcessorLocalizeInt> rankLocalize;
  Ref<ui::TextProcessorLocalize> insigniaLocalized;
  LString needRankFormat;
  LString needInsigniaFormat;

 private:
  Task<> Show(bool isRank, Task<Ref<Sprite>> picture, String text);

  /// What a press shows; empty until the first picture has loaded.
  String explanation;
  CancellationSource latest;
};

}  // namespace tarvil::inventory
