#pragma once

#include <cstdint>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "ui/tabs/tab_group.h"

namespace tarvil::shop_tools {

/// What the shop offers on one opening, one bit for each kind.
enum class ShopEnableContentType : int32_t {
  Actions = 1,
  Cash = 2,
  Gems = 4,
  Boosters = 8,
  Avatars = 16,
  Containers = 32,
  Ads = 64,
};

/// An absent filter offers everything.
inline bool IsOffered(std::optional<ShopEnableContentType> filter, ShopEnableContentType kind) {
  return !filter || (static_cast<int32_t>(*filter) & static_cast<int32_t>(kind)) != 0;
}

/// On a tab button: says whether its kind is offered this time.
class ShopEnableContentTypeComponent : public Component {
 public:
  void SetEnable() { OnOffered.Invoke(true); }
  void SetDisable() { OnOffered.Invoke(false); }
  Handle<ui::TabGroupItem> GetTab() const;

  ShopEnableContentType type = ShopEnableContentType::Cash;
  /// Unless set, the one on its object.
  Handle<ui::TabGroupItem> tabGroupItem;
  SignalBool OnOffered;
};

/// Offers or withholds a set of tab buttons, and selects none of them.
class ShopGiftToOtherUser : public Component {
 public:
  void SetShowContentType(std::optional<ShopEnableContentType> filter);

  List<Handle<ShopEnableContentTypeComponent>> tabsEnable;
};

/// On a button that opens the shop on some of its kinds, perhaps with a friend to give boosters to.
class ShowShopUI : public Component {
 public:
  void Show();
  void SetGiftPlayer(const String& uuid) { giftPlayerUUID = uuid; }

  SceneReference sceneReference;
  bool dotLoadIfSceneInFocus = false;
  ShopEnableContentType shopEnableContentTypes = ShopEnableContentType::Cash;
  ShopEnableContentType focusAfterEnable = ShopEnableContentType::Cash;
  String giftPlayerUUID;
};

}  // namespace tarvil::shop_tools
