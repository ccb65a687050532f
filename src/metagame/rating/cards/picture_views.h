#pragma once

#include "engine/scene/signal.h"
#include "ui/images/async_sprite_data_set.h"
#include "ui/images/item_views.h"

namespace tarvil::metagame {

/// Hands out `defaultSprite` at once, and then the picture that was asked for last, if there is one.
class SignalledSprite : public Component {
 public:
  SignalSprite onSpriteChange;
  Ref<Sprite> defaultSprite;

 protected:
  /// Without a load, the default stays.
  Task<> Show(Task<Ref<Sprite>> load);

 private:
  CancellationSource latest;
};

class AvatarView : public SignalledSprite {
 public:
  void SetAvatar(const String& avatarName);
};

class AsyncSpriteUI : public SignalledSprite {
 public:
  void LoadSpriteAsync(const String& id);

  Ref<ui::AsyncSpriteDataSet> spriteDataSet;
  String defaultId;
  bool loadDefaultIdOnStart = false;

 private:
  void OnStart() override;
};

/// A group's emblem is one of the avatars.
class GroupEmblemImage : public ui::AbstractAsyncImageView {
 public:
  void SetEmblem(String emblemName) { LoadImage(std::move(emblemName)); }
  Task<Ref<Sprite>> LoadSpriteAsync(String name) override;
};

/// Shows the entry of an item's camouflage pictures that is named like the item.
class CamoView : public ui::AbstractAsyncImageView {
 public:
  enum class ItemType { rifle, armor };

  void SetItemName(String itemName) { LoadImage(std::move(itemName)); }
  Task<Ref<Sprite>> LoadSpriteAsync(String name) override;

  ItemType itemType = ItemType::rifle;
};

}  // namespace tarvil::metagame
