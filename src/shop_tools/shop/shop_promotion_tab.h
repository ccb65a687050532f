#pragma once

#include <map>

#include "engine/async/task.h"
#include "shop_tools/shop/model/shop_service.h"
#include "shop_tools/shop/shop_tab_base.h"
#include "ui/bindings/uni_event.h"
#include "ui/tabs/tab_group.h"

namespace tarvil::shop_tools {

/// One image of a look, and what it gets.
struct ShopImageAndSprite : Record {
  Handle<Image> image;
  /// May be unset, for a tint alone.
  Ref<Sprite> sprite;
  std::optional<Color> color;
};

/// A look of a card: sprites, and tints, for some of its images.
struct ShopSwitchImages : Record {
  void SetImages() const;

  List<Ref<ShopImageAndSprite>> arrayImageAndSprite;
};

/// A promotion: its texts, the progress towards its target, its reward and whether that is earned.
class ShopPromotionItem : public Component {
 public:
  /// False when the table has no row for it that can be shown.
  bool UpdatePromotion(Handle<CrudUserPromotion> table);
  /// Goes back to the pool when its promotion has gone.
  bool RemoveIfDontValid();
  void SetInfo(int32_t id) { idPromotion = id; }
  void OnPressButton();
  /// Back to the template's background and picture, for a card that the pool hands out again.
  void ResetLook();

  ShopSwitchImages blueImage;
  ShopSwitchImages greenImage;
  Ref<ui::TextProcessorLocalize> localizedText;
  SignalString headerText;
  SignalString textDescription;
  SignalString textProgress;
  ui::UniEventBool enableComplete;
  SignalSprite imagePromotion;
  /// The picture of a card without a reward picture; may be unset.
  Ref<Sprite> defaultPromotionImage;
  Callback<Handle<ShopPromotionItem>> OnPress;
  int32_t idPromotion = 0;
  bool isCompleteSetImage = true;

 private:
  void OnCreate() override;
  Task<> SetImage(Ref<Product> reward);

  ShopSwitchImages templateLook;
};

/// The promotions that run for the player, one card each, as the server pushes them.
class ShopPromotionTab : public ShopTabBase {
 public:
  void RemoveOldItems() override {}
  void OnUpdatePromotion(Handle<CrudUserPromotion> table);
  void OnPressButton(Handle<ShopPromotionItem> card);

  Handle<ui::TabGroupItem> rifleGroup;
  Handle<ui::TabGroupItem> armorGroup;
  Handle<ShopPromotionItem> itemTemplate;
  std::map<int32_t, Handle<ShopPromotionItem>> dictItemsPromotions;
  /// Whether no promotion runs for the player, after each change of the table.
  ui::UniEventBool onListEmpty;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  Subscriptions subscriptions;
};

}  // namespace tarvil::shop_tools
