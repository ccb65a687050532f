/*
 * Fills the booster tab with one card per booster and handles buying from it. MakeItems takes the
 * packs from the cache in GameInfo or asks the server, and SetItems groups them by booster name
 * and hands each card the whole priced list. A card shows its packs as toggles; the toggle that is
 * on decides the pack whose texts, picture and price are shown and which a press buys. Owned
 * counts are read from the account in GameInfo, and cards and side counters refresh when an
 * account update arrives. After a purchase for the player himself, the matching side counter is
 * set straight from the reply.
 */
#include "shop_tools/shop/shop_tab_bonus.h"

#include <algorithm>

#include "core/common/extensions.h"
#include "core/game_state/game_info.h"
#include "core/game_state/update_events_from_server.h"
#include "core/localization/localization.h"
#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"
#include "network/protocol/shop_api.h"
#include "network/stats/typed_client_stats.h"

namespace tarvil::shop_tools {

TARVIL_REFLECT(ShopToggleItem, Component) {
  TARVIL_FIELDS(countLabel, OnSwitch);
  TARVIL_METHODS(OnPressThis);
}

TARVIL_RECORD(ShopToggleCountItems, Component, items)

TARVIL_REFLECT(ShopToggleColorSwitch, Component) {
  TARVIL_FIELDS(onColor, offColor, graphicSetColor);
  TARVIL_METHODS(OnSwitchToggle);
}

TARVIL_RECORD(ShopScrollerItemBonus, ShopScrollerItemBase, countInInventory, shopPrice, shopToggleCountItems)
TARVIL_RECORD(ShopBusterCount, Component, bonusName, labelCount)
TARVIL_RECORD(ShopTabBonus, ShopTabBase, itemTemplate, shopBusterCounts)
TARVIL_RECORD(ShopBonusTabTest, Component, tabs, shopImages, shopTabBonus)

int32_t RemainCountBonus(const Ref<AccountInfo>& account, const String& bonusName) {
  if (!account || !account->stats) return 0;
  try {
    const auto bonuses = account->stats->Get(TypedClientStats::bonuses, nullptr);
    if (!bonuses) return 0;
    // Null entries are skipped and the first match wins; a booster that the list lacks counts as
    // 0.
    const auto entry = bonuses->list.Find([&](const Ref<BonusInfo>& info) { return info && info->bonus == bonusName; });
    return entry ? entry->remainCount : 0;
  } catch (const std::exception& error) {
    Log::Warning("The boosters of the account cannot be read: {}", error.what());
    return 0;
  }
}

namespace {

int32_t OwnCount(const String& bonusName) { return RemainCountBonus(GameInfo::Get().AccountInfo, bonusName); }

}  // namespace

void ShopToggleItem::SetShopData(Ref<ShopBonus> pack) {
  shopData = std::move(pack);
  if (countLabel && shopData) countLabel->SetText(std::to_string(shopData->count));
}

// Tells OnSwitch but not OnSwitchToggle. The row calls this from its own OnSwitchToggle, so
// reporting back to the row here would make the two call each other without end.
void ShopToggleItem::SetIsOn(bool value) {
  isOn = value;
  OnSwitch.Invoke(isOn);
}

// The flip is provisional: when a row is attached, it then sets the toggles itself, so pressing
// the one that is already on leaves it on instead of leaving the row with no choice.
void ShopToggleItem::OnPressThis() {
  isOn = !isOn;
  OnSwitch.Invoke(isOn);
  if (OnSwitchToggle) OnSwitchToggle(this);
}

void ShopToggleCountItems::ShowToggles(const List<Ref<ShopBonus>>& packs) {
  if (items.empty()) return;
  // Hides the whole row first, so toggles left from a longer list do not stay visible.
  for (const auto& toggle : items) toggle->sceneObject->SetActive(false);
  // A single pack leaves nothing to choose, so no toggle shows and the card falls back to that
  // pack.
  if (packs.Count() <= 1) return;
  std::vector<Ref<ShopBonus>> byCount = packs.ToVector();
  // Sorts a copy by count, smallest first, and keeps the given order among equal counts. Packs
  // beyond the number of toggles are dropped from the large end: counts 10, 1 and 5 on two toggles
  // show 1 and 5.
  std::ranges::stable_sort(byCount, {}, [](const Ref<ShopBonus>& pack) { return pack->count; });
  for (size_t i = 0; i < byCount.size() && i < static_cast<size_t>(items.Count()); ++i) {
    const auto& toggle = items[static_cast<int>(i)];
    toggle->SetShopData(byCount[i]);
    toggle->OnSwitchToggle = {this, &ShopToggleCountItems::OnSwitchToggle};
    toggle->sceneObject->SetActive(true);
    toggle->SetIsOn(false);
  }
  SetFirst();
}

// Changes only the toggle's state. OnSetCountItemsBuy is not called, so the caller has to apply
// the pack itself, as UpdateUI does.
void ShopToggleCountItems::SetFirst() {
  if (!items.empty()) items.First()->SetIsOn(true);
}

// Passes over the row and turns on just the pressed toggle, then hands its pack to the card.
void ShopToggleCountItems::OnSwitchToggle(Handle<ShopToggleItem> toggle) {
  for (const auto& item : items) item->SetIsOn(item == toggle.Get());
  if (OnSetCountItemsBuy) OnSetCountItemsBuy(toggle->GetShopData());
}

Ref<ShopBonus> ShopToggleCountItems::SelectedPack() const {
  // Being on is not enough: SetFirst also turns on the first toggle of a hidden row, and that one
  // may hold no pack or an old one.
  const auto on = items.Find([](const auto& toggle) { return toggle->sceneObject->IsActiveSelf() && toggle->IsOn(); });
  return on ? on->GetShopData() : nullptr;
}

void ShopToggleColorSwitch::OnSwitchToggle(bool isOn) {
  if (graphicSetColor) graphicSetColor->SetColor(isOn ? onColor : offColor);
}

void ShopScrollerItemBonus::OnCreate() {
  // The handler ignores the account it is given; the count is read again from GameInfo.
  subscriptions += UpdateEventsFromServer::Get().OnAccountInfoUpdate.Subscribe(
      this, [this](const Ref<AccountInfo>&) { UpdateCountBonus(bonusName); });
}

// The list holds the packs of all boosters, not just this card's. The fields must be set before
// UpdateUI, which filters by name and looks up pictures.
void ShopScrollerItemBonus::SetInfoBonus(List<Ref<ShopBonus>> list, String name, Handle<ImagesCollection> pictures) {
  gameStuffsInfo = std::move(list);
  bonusName = std::move(name);
  imageShopItems = std::move(pictures);
  UpdateUI();
}

void ShopScrollerItemBonus::UpdateUI() {
  // Reads each pack without a null check; SetItems has removed the null ones beforehand.
  const auto packs = gameStuffsInfo.Where([&](const Ref<ShopBonus>& pack) { return pack->bonus == bonusName; });
  shopToggleCountItems->ShowToggles(packs);
  shopToggleCountItems->OnSetCountItemsBuy = {this, &ShopScrollerItemBonus::OnSetCountItemsBuy};
  shopToggleCountItems->sceneObject->SetActive(true);
  shopToggleCountItems->SetFirst();
  // The card shows, and a press buys, the count whose toggle is on: the smallest.
  const Ref<ShopBonus> selected = shopToggleCountItems->SelectedPack();
  OnSetCountItemsBuy(selected ? selected : packs.empty() ? nullptr : packs.First());
}

// Makes a pack the current one. It runs when the card is filled and again whenever a toggle is
// pressed; a null pack leaves the card as it was.
void ShopScrollerItemBonus::OnSetCountItemsBuy(Ref<ShopBonus> pack) {
  if (!pack) return;
  shopData = pack;
  ShopData = pack;
  Id = pack->id;
  if (headerText && headerTextLocalize) headerText->SetText(headerTextLocalize->Localize(pack->imgName));
  if (descriptionText) descriptionText->SetText(Localization::GetShopDescription(pack->imgName));
  UpdateCountBonus(bonusName);
  UpdateSavedLabel(pack->imgName);
  if (imageItem && imageShopItems) imageItem->SetSprite(imageShopItems->GetImage(pack->imgName));
  // The price comes from the card's own list by pack id, and a pack without a price shows 0.
  const auto priced = gameStuffsInfo.Find([&](const Ref<ShopBonus>& entry) { return entry->id == pack->id; });
  shopPrice->SetCount(priced && priced->price ? priced->price->crystals : 0);
  shopPrice->SetIsCristal();
}

void ShopScrollerItemBonus::UpdateCountBonus(const String& name) {
  if (countInInventory) countInInventory->SetText(std::to_string(OwnCount(name)));
}

int32_t ShopScrollerItemBonus::GetRemainCountBonus() const { return OwnCount(bonusName); }

void ShopBusterCount::OnEnable() {
  subscriptions += UpdateEventsFromServer::Get().OnAccountInfoUpdate.Subscribe(this, &ShopBusterCount::OnAccount);
  // Shows the present account at once, since updates that came while the component was disabled
  // were not heard.
  OnAccount(GameInfo::Get().AccountInfo);
}

void ShopBusterCount::OnAccount(const Ref<AccountInfo>& account) {
  if (AccountInfo::CheckIsValid(account)) UpdateCountBonus();
}

void ShopBusterCount::UpdateCountBonus() {
  if (!labelCount) return;
  // Zero goes first, so a counter without a booster name reads 0 rather than its former text.
  SetBonusCount(0);
  if (!bonusName.empty()) SetBonusCount(GetRemainCountBonus());
}

void ShopBusterCount::SetBonusCount(int32_t count) {
  if (labelCount) labelCount->SetText(std::to_string(count));
}

// Adds to the count in the account, not to the number on the label: with 3 held, calling this
// twice with 5 shows 8 both times.
void ShopBusterCount::AddCountBonus(int32_t count) {
  if (!bonusName.empty()) SetBonusCount(count + GetRemainCountBonus());
}

int32_t ShopBusterCount::GetRemainCountBonus() const { return OwnCount(bonusName); }

void ShopTabBonus::MakeItems() {
  Extensions::DestroyAllChildren(rootScroller, true);
  auto& cache = GameInfo::Get().GameStuffsInfo.ShopBonuse;
  // An empty cache counts as not loaded, so an empty list from the server is asked for again the
  // next time.
  if (!cache.empty()) return SetItems(cache);
  Network().Send(ClientApi::shop::get_bonuses, {this, [this](const NetworkReply<ShopBonusListData>& reply) {
                                                  // Without a list the cache stays untouched and the
                                                  // tab has no cards until MakeItems runs again.
                                                  if (!reply.data || reply.data->list.IsNull()) return;
                                                  GameInfo::Get().GameStuffsInfo.ShopBonuse = reply.data->list;
                                                  SetItems(reply.data->list);
                                                }});
}

void ShopTabBonus::SetItems(const List<Ref<ShopBonus>>& list) {
  // Drops null packs and packs without a price; the cards rely on this when they read the list.
  const auto packs = list.Where([](const Ref<ShopBonus>& pack) { return pack && pack->price; });
  List<String> names = List<String>::Empty();
  for (const auto& pack : packs) {
    // Collects each name once, in order of first appearance: packs of A, B, A give two cards, A
    // then B.
    if (!names.Contains(pack->bonus)) names.Add(pack->bonus);
  }
  for (const String& name : names) {
    const auto card = Extensions::CreateInstance(itemTemplate, rootScroller);
    card->sceneObject->name = name;
    card->SetInfoBonus(packs, name, imagesShop);
    card->OnPressItem = {this, &ShopTabBonus::OnPressItem};
  }
  UpdateAnchor(names.Count());
}

void ShopTabBonus::OnPressItem(Handle<ShopScrollerItemBase> card) {
  const auto bonus = card.As<ShopScrollerItemBonus>();
  if (!bonus || !bonus->shopData) return;
  ShopSendParam param;
  param.id = bonus->Id;
  param.giftTo = GetUserUuidData();
  // The account may arrive before the reply, with the boosters added already; so the count is the one before.
  const String name = bonus->bonusName;
  // Name, count and gift flag are copied into the reply handler, because the card may show another
  // pack by the time the server answers.
  const int32_t before = bonus->GetRemainCountBonus();
  const int32_t count = bonus->shopData->count;
  const bool isGift = static_cast<bool>(param.giftTo);
  Network().SendWithBlocking(ClientApi::shop::shop_buy_bonus, param,
                             {this, [this, name, before, count, isGift](const NetworkReply<NoReply>& reply) {
                                if (!reply.HasError()) OnBought(name, before, count, isGift);
                              }});
}

void ShopTabBonus::OnBought(const String& bonusName, int32_t countBefore, int32_t packCount, bool isGift) {
  BuySuccess();
  // A gift goes to someone else, so the player's own counter must not rise.
  if (isGift) return;
  const auto counter = shopBusterCounts.Find([&](const auto& each) { return each->GetBonusName() == bonusName; });
  // Sets a total instead of adding to the label: with 3 held before and a pack of 5, it reads 8
  // whether or not the account update has already come.
  if (counter) counter->SetBonusCount(countBefore + packCount);
}

}  // namespace tarvil::shop_tools
