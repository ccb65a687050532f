/*
 * Builds the cards of the gold and crystal packs and buys a pack when its card is pressed.
 * MakeItems shows the cached packs, or asks the server when there are none, and the reply is
 * cached and shown through the same SetItems. A press comes back from the card to the tab, which
 * sends the pack's id and celebrates only if the purchase went through. The two subclasses supply
 * the currency, the cache and the requests, and the rest of the flow is shared.
 */
#include "shop_tools/shop/shop_pack_tabs.h"

#include "core/common/extensions.h"
#include "core/game_state/game_info.h"
#include "engine/reflect/reflect.h"
#include "network/protocol/shop_api.h"

namespace tarvil::shop_tools {

TARVIL_RECORD(ShopScrollerItemPack, ShopScrollerItemBase, shopAmount, shopPrice, amountFormat)
TARVIL_RECORD(ShopPacksTab, ShopTabBase, itemTemplate, adsItemHandler, windowBuyCompleteResult)
TARVIL_REFLECT(ShopGoldTab, ShopPacksTab) {}
TARVIL_REFLECT(ShopCrystalsTab, ShopPacksTab) {}

namespace {

// A list of refs to a derived record is not a list of refs to its base, so each ref is converted
// by itself; the records stay shared.
template <class Pack>
List<Ref<network::ShopData>> AsPacks(const List<Ref<Pack>>& packs) {
  return packs.Select([](const Ref<Pack>& pack) -> Ref<network::ShopData> { return pack; });
}

// Packs paid for by a video get no card here and are left to the ads handler. The test also
// ensures that SetInfoPack may read the price without a check.
bool IsOnSale(const Ref<network::ShopData>& pack) { return pack && pack->price && !pack->price->ads; }

}  // namespace

void ShopScrollerItemPack::SetInfoPack(Ref<network::ShopData> pack, bool isGold) {
  ShopData = std::move(pack);
  Id = ShopData->id;
  ShowPackTexts(ShopData);
  if (shopAmount) {
    shopAmount->SetCount(ShopData->amount);
    // Replaces the plain digits that SetCount has just written.
    if (amountFormat) shopAmount->countPrice->SetText(amountFormat->FormatInt(ShopData->amount));
    isGold ? shopAmount->SetIsGold() : shopAmount->SetIsCristal();
  }
  const auto& price = *ShopData->price;
  // Crystals win when both prices are set: 20 crystals and 500 gold shows 20 crystals. Gold shows
  // only when crystals are zero or less and gold is above zero, so a pack with neither shows its
  // crystal count.
  const bool inCrystals = price.crystals > 0 || price.gold <= 0;
  shopPrice->SetCount(inCrystals ? price.crystals : price.gold);
  inCrystals ? shopPrice->SetIsCristal() : shopPrice->SetIsGold();
}

void ShopPacksTab::MakeItems() {
  Extensions::DestroyAllChildren(rootScroller, true);
  // An empty cache counts as no cache, so an empty list from the server is asked for again at the
  // next build.
  if (!Cache().empty()) return SetItems(Cache());
  AskForList();
}

void ShopPacksTab::OnList(const List<Ref<network::ShopData>>& packs) {
  // A null list must not replace the cache or touch the cards.
  if (packs.IsNull()) return;
  Cache() = packs;
  SetItems(packs);
}

void ShopPacksTab::SetItems(const List<Ref<network::ShopData>>& packs) {
  for (const Ref<network::ShopData>& pack : packs) {
    if (!IsOnSale(pack)) continue;
    const auto card = Extensions::CreateInstance(itemTemplate, rootScroller);
    card->sceneObject->name = pack->imgName;
    // Set before SetInfoPack, which looks up the picture in this collection and skips it when
    // there is none.
    card->imageShopItems = imagesShop;
    card->SetInfoPack(pack, IsGold());
    card->OnPressItem = {this, &ShopPacksTab::OnPressItem};
  }
  if (adsItemHandler && isEnableAds) {
    adsItemHandler->imagesShop = imagesShop;
    adsItemHandler->AddAds(packs, IsGold());
  }
  UpdateAnchor(packs.Count());
}

void ShopPacksTab::OnPressItem(Handle<ShopScrollerItemBase> card) {
  const Ref<network::ShopData> pack = card->ShopData;
  if (!pack) return;
  ShopSendParam param;
  param.id = pack->id;
  // The callback keeps the pack and not the card, since a rebuild may destroy the card before the
  // reply arrives.
  SendBuy(param, {this, [this, pack](bool bought) { OnBought(pack, bought); }});
}

void ShopPacksTab::OnBought(Ref<network::ShopData> pack, bool bought) {
  if (!bought) return;
  BuySuccess();
  // The amount is the one from the list that the player saw, not one from the reply.
  if (windowBuyCompleteResult) windowBuyCompleteResult->ShowResultWindow(pack->amount, IsGold());
}

// Returned by reference, so that the assignment in OnList lands in GameInfo and the next build
// finds the packs there.
List<Ref<network::ShopData>>& ShopGoldTab::Cache() const { return GameInfo::Get().GameStuffsInfo.ShopGoldData; }

void ShopGoldTab::AskForList() {
  Network().Send(ClientApi::shop::shop_gold, {this, [this](const NetworkReply<ShopGoldListData>& reply) {
                                                // A reply without data leaves the cache empty, and
                                                // the next MakeItems asks again.
                                                if (reply.data) OnList(AsPacks(reply.data->list));
                                              }});
}

void ShopGoldTab::SendBuy(const ShopSendParam& param, Callback<bool> onBought) {
  Network().SendWithBlocking(
      ClientApi::shop::shop_gold_buy, param,
      {this, [onBought](const NetworkReply<ShopGoldBuyReply>& reply) { onBought(!reply.HasError()); }});
}

List<Ref<network::ShopData>>& ShopCrystalsTab::Cache() const { return GameInfo::Get().GameStuffsInfo.ShopCrystalData; }

void ShopCrystalsTab::AskForList() {
  Network().Send(ClientApi::shop::shop_crystals, {this, [this](const NetworkReply<ShopCrystalListData>& reply) {
                                                    if (reply.data) OnList(AsPacks(reply.data->list));
                                                  }});
}

void ShopCrystalsTab::SendBuy(const ShopSendParam& param, Callback<bool> onBought) {
  Network().SendWithBlocking(
      ClientApi::shop::shop_buy_crystals, param,
      {this, [onBought](const NetworkReply<ShopCrystalListData>& reply) { onBought(!reply.HasError()); }});
}

}  // namespace tarvil::shop_tools
