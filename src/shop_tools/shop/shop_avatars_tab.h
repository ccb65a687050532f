#pragma once

#include "core/server_data/server_resources.h"
#include "shop_tools/pickers/scroller_infinity_select.h"
#include "shop_tools/shop/model/shop_service.h"
#include "shop_tools/shop/shop_tab_base.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::shop_tools {

/// An avatar of the picker that is for sale.
class ScrollerAvatarInfinitySelectItem : public ScrollerInfinitySelectItem {
 public:
  void SetInfo(String name, Ref<Sprite> sprite, Ref<core::ShopProduct> product);

  SignalInt price;
  Ref<core::ShopProduct> ShopProduct;
};

/// The buy card of an avatar for sale: its price and button, or that it is owned.
class ShopAvatarItem : public Component {
 public:
  String GetName() const;
  Ref<core::ShopProduct> ShopProduct() const { return scrollerInfinitySelectItem->ShopProduct; }
  void SetBuy(bool isBuy);
  void OnPressBuyButton();

  Handle<ScrollerAvatarInfinitySelectItem> scrollerInfinitySelectItem;
  ui::UniEventBool OnSetBuy;
  Callback<Handle<ShopAvatarItem>> OnPressBuy;
  bool IsBuy = false;
};

/// The endless strip of the avatars for sale. Settling again on the chosen avatar keeps it as it is.
class ScrollerAvatarsInfinitySelect : public ScrollerInfinitySelect {
 public:
  Task<> CreateItems(Handle<ImagesCollection> collection, List<Ref<core::ShopProduct>> products);
  void OnPressButtonItem(const Handle<SceneObject>& pressed) override;
};

/// Avatars for sale, from the server's products; those that the player owns show as bought.
class ShopAvatarsTab : public ShopTabBase {
 public:
  void RemoveOldItems() override {}
  Task<> CreateItems();
  Task<> MakeAvatars(Handle<ImagesCollection> forSale);
  void OnUpdateUserAvatars(Handle<CrudUserAvatar> owned);
  void OnPressBuy(Handle<ShopAvatarItem> card);

  Handle<ScrollerAvatarsInfinitySelect> scrollerInfinitySelect;
  String nameBuyAvatarsCollection;
  List<Handle<ShopAvatarItem>> shopAvatarItems;
  /// Whether the build found no avatar for sale.
  ui::UniEventBool onListEmpty;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  bool isInit = false;
  Subscriptions subscriptions;
};

}  // namespace tarvil::shop_tools
