#pragma once

#include "engine/ui/graphics/graphic.h"
#include "network/records/player/account.h"
#include "shop_tools/shop/shop_tab_base.h"

namespace tarvil::shop_tools {

/// How many of a booster the player holds, from the account's "bonuses"; 0 when that is missing or unreadable.
int32_t RemainCountBonus(const Ref<AccountInfo>& account, const String& bonusName);

/// One count of a booster's row.
class ShopToggleItem : public Component {
 public:
  void SetShopData(Ref<ShopBonus> pack);
  const Ref<ShopBonus>& GetShopData() const { return shopData; }
  void SetIsOn(bool value);
  bool IsOn() const { return isOn; }
  void OnPressThis();

  Handle<Text> countLabel;
  SignalBool OnSwitch;
  Callback<Handle<ShopToggleItem>> OnSwitchToggle;

 private:
  Ref<ShopBonus> shopData;
  bool isOn = false;
};

/// The counts in which a booster is sold. One is on.
class ShopToggleCountItems : public Component {
 public:
  void ShowToggles(const List<Ref<ShopBonus>>& packs);
  void SetFirst();
  void OnSwitchToggle(Handle<ShopToggleItem> toggle);
  /// The pack of the toggle that is on; absent when none shows.
  Ref<ShopBonus> SelectedPack() const;

  Callback<Ref<ShopBonus>> OnSetCountItemsBuy;
  List<Handle<ShopToggleItem>> items;
};

/// Colours a toggle by its state.
class ShopToggleColorSwitch : public Component {
 public:
  void OnSwitchToggle(bool isOn);

  Color onColor;
  Color offColor;
  Handle<Graphic> graphicSetColor;
};

/// A booster: its counts, and the picture, texts and price of the count chosen.
class ShopScrollerItemBonus : public ShopScrollerItemBase {
 public:
  void SetInfoBonus(List<Ref<ShopBonus>> list, String name, Handle<ImagesCollection> pictures);
  void UpdateUI();
  void OnSetCountItemsBuy(Ref<ShopBonus> pack);
  void UpdateCountBonus(const String& name);
  int32_t GetRemainCountBonus() const;

  Handle<Text> countInInventory;
  Handle<ShopPrice> shopPrice;
  Handle<ShopToggleCountItems> shopToggleCountItems;
  List<Ref<ShopBonus>> gameStuffsInfo;
  Ref<ShopBonus> shopData;

 private:
  void OnCreate() override;
  void OnDestroy() override { subscriptions.Clear(); }

  Subscriptions subscriptions;
};

/// Beside the booster tab: how many of one booster the player holds.
class ShopBusterCount : public Component {
 public:
  void UpdateCountBonus();
  void SetBonusCount(int32_t count);
  void AddCountBonus(int32_t count);
  int32_t GetRemainCountBonus() const;
  const String& GetBonusName() const { return bonusName; }

  String bonusName;
  Handle<Text> labelCount;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnAccount(const Ref<AccountInfo>& account);

  Subscriptions subscriptions;
};

/// Boosters, for the player or, on a gift opening, for a friend.
class ShopTabBonus : public ShopTabBase {
 public:
  void MakeItems() override;
  void SetItems(const List<Ref<ShopBonus>>& list);
  void OnPressItem(Handle<ShopScrollerItemBase> card) override;

  Handle<ShopScrollerItemBonus> itemTemplate;
  List<Handle<ShopBusterCount>> shopBusterCounts;

 private:
  void OnBought(const String& bonusName, int32_t countBefore, int32_t packCount, bool isGift);
};

/// Holds what a test scene of the booster tab refers to.
class ShopBonusTabTest : public Component {
 public:
  List<Handle<ShopTabBase>> tabs;
  Handle<ImagesCollection> shopImages;
  Handle<ShopTabBonus> shopTabBonus;
};

}  // namespace tarvil::shop_tools
