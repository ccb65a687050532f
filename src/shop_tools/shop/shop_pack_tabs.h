#pragma once

#include "shop_tools/shop/shop_ads.h"
#include "shop_tools/shop/shop_tab_base.h"
#include "ui/formatters/text_processors.h"

namespace tarvil::shop_tools {

/// A pack of gold or of crystals, bought with the other currency.
class ShopScrollerItemPack : public ShopScrollerItemBase {
 public:
  void SetInfoPack(Ref<network::ShopData> pack, bool isGold);

  /// What the pack gives.
  Handle<ShopPrice> shopAmount;
  Handle<ShopPrice> shopPrice;
  /// How the amount is written; plain digits when unset.
  Ref<ui::TextProcessorFormat> amountFormat;
};

/// The packs of one currency: one card each, then those that a video pays for. A press buys the pack.
class ShopPacksTab : public ShopTabBase {
 public:
  void MakeItems() override;
  void OnPressItem(Handle<ShopScrollerItemBase> card) override;
  void SetItems(const List<Ref<network::ShopData>>& packs);

  Handle<ShopScrollerItemPack> itemTemplate;
  /// May be unset.
  Handle<ShopAdsItemHandler> adsItemHandler;
  Handle<WindowBuyCompleteResult> windowBuyCompleteResult;

 protected:
  virtual bool IsGold() const = 0;
  /// The packs kept from the first list that the server sent.
  virtual List<Ref<network::ShopData>>& Cache() const = 0;
  virtual void AskForList() = 0;
  virtual void SendBuy(const ShopSendParam& param, Callback<bool> onBought) = 0;
  void OnList(const List<Ref<network::ShopData>>& packs);

 private:
  void OnBought(Ref<network::ShopData> pack, bool bought);
};

class ShopGoldTab : public ShopPacksTab {
  bool IsGold() const override { return true; }
  List<Ref<network::ShopData>>& Cache() const override;
  void AskForList() override;
  void SendBuy(const ShopSendParam& param, Callback<bool> onBought) override;
};

class ShopCrystalsTab : public ShopPacksTab {
  bool IsGold() const override { return false; }
  List<Ref<network::ShopData>>& Cache() const override;
  void AskForList() override;
  void SendBuy(const ShopSendParam& param, Callback<bool> onBought) override;
};

}  // namespace tarvil::shop_tools
