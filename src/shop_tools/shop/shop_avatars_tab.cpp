/*
 * Builds the strip of avatars for sale and keeps each card marked as owned or not. The first
 * opening loads the server's products and the avatar pictures, matches them by name and gives each
 * card its buy handler. Ownership comes from ShopService's table alone, applied once when the
 * cards are ready and again at each push. The buy handler marks no card itself; the mark follows
 * once the table holds the name.
 */
#include "shop_tools/shop/shop_avatars_tab.h"

#include "content/cache/resources_service.h"
#include "core/analytics/analytics_service.h"
#include "core/common/extensions.h"
#include "core/server_data/server_resources_service.h"
#include "core/services/services.h"
#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"
#include "network/protocol/shop_api.h"

namespace tarvil::shop_tools {

TARVIL_RECORD(ScrollerAvatarInfinitySelectItem, ScrollerInfinitySelectItem, price)

TARVIL_REFLECT(ShopAvatarItem, Component) {
  TARVIL_FIELDS(scrollerInfinitySelectItem, OnSetBuy);
  TARVIL_METHODS(OnPressBuyButton);
}

TARVIL_REFLECT(ScrollerAvatarsInfinitySelect, ScrollerInfinitySelect) {}

TARVIL_RECORD(ShopAvatarsTab, ShopTabBase, scrollerInfinitySelect, nameBuyAvatarsCollection, onListEmpty)

namespace {

constexpr std::string_view kAvatarProduct = "user_avatar";

bool IsAvatarOnSale(const Ref<core::ShopProduct>& product) {
  // The price belongs to the test because SetInfo reads `price->amount` unchecked; a product
  // without one must not reach a card.
  return product && product->product && product->product->type == kAvatarProduct && product->price;
}

}  // namespace

void ScrollerAvatarInfinitySelectItem::SetInfo(String name, Ref<Sprite> sprite, Ref<core::ShopProduct> product) {
  ShopProduct = std::move(product);
  ScrollerInfinitySelectItem::SetInfo(std::move(name), std::move(sprite));
  price.Invoke(ShopProduct->price->amount);
}

String ShopAvatarItem::GetName() const { return ShopProduct()->name; }

void ShopAvatarItem::SetBuy(bool isBuy) {
  IsBuy = isBuy;
  OnSetBuy.Invoke(IsBuy);
}

void ShopAvatarItem::OnPressBuyButton() {
  // The handler is given only after the whole strip is built, so a press before that does nothing.
  if (OnPressBuy) OnPressBuy(this);
}

Task<> ScrollerAvatarsInfinitySelect::CreateItems(Handle<ImagesCollection> collection,
                                                  List<Ref<core::ShopProduct>> products) {
  ClearItems();
  co_await NextFrame();
  for (const Ref<core::ShopProduct>& product : products) {
    const Ref<ImageName> picture = collection->GetImageName(product->name);
    // A product without a picture in this collection gets no card, so the strip may be shorter
    // than the list of products.
    if (!picture) continue;
    const auto item = AddItem(product->name).As<ScrollerAvatarInfinitySelectItem>();
    item->SetInfo(picture->name, picture->sprite, product);
    item->ShowSprite();
  }
  co_await NextFrame();
  StartScrolling();
  FocusFirstOr(nullptr);
}

void ScrollerAvatarsInfinitySelect::OnPressButtonItem(const Handle<SceneObject>& pressed) {
  // The strip also reports the buttons inside an item.
  const auto item = pressed->GetComponentInParent<ScrollerAvatarInfinitySelectItem>();
  // Going up to the enclosing item makes a press on an inner button select its item. The item
  // already selected is left alone, so pressing its buy button does not select it again.
  if (item && item != SelectItem) ScrollerInfinitySelect::OnPressButtonItem(item->sceneObject);
}

void ShopAvatarsTab::OnEnable() {
  subscriptions +=
      Services::Get<ShopService>()->OnUpdateUserAvatars.Subscribe(this, &ShopAvatarsTab::OnUpdateUserAvatars);
  CreateItems();
}

Task<> ShopAvatarsTab::CreateItems() {
  if (isInit) co_return;
  // Set before the first wait, so that reopening the tab while things still load does not build a
  // second strip.
  isInit = true;
  Extensions::DestroyAllChildren(rootScroller);
  co_await NextFrame();
  // MakeAvatars reads the products from this service, so loading has to be over before it runs.
  co_await Services::Get<ServerResourcesService>()->LoadResources();
  const Handle<ImagesCollection> avatars = co_await content::ResourcesService::Get().GetAvatarImagesAsync();
  const auto collections = avatars.As<ImagesMultipleCollection>();
  // Without the pictures for sale the tab stays empty.
  const auto forSale = collections ? collections->GetCollectionByName(nameBuyAvatarsCollection) : nullptr;
  if (!forSale) {
    onListEmpty.Invoke(true);
    co_return Log::Error("There are no avatars for sale in {}.", nameBuyAvatarsCollection);
  }
  co_await MakeAvatars(forSale);
}

Task<> ShopAvatarsTab::MakeAvatars(Handle<ImagesCollection> forSale) {
  co_await NextFrame();
  const auto products = Services::Get<ServerResourcesService>()->GetResource(ServerResources::shop_products);
  co_await scrollerInfinitySelect->CreateItems(forSale, products.Where(IsAvatarOnSale));
  // A card left out here would get neither a buy handler nor an owned mark, so inactive ones are
  // searched too.
  shopAvatarItems = rootScroller->GetComponentsInChildren<ShopAvatarItem>(Search::IncludeInactive);
  for (const auto& card : shopAvatarItems) card->OnPressBuy = {this, &ShopAvatarsTab::OnPressBuy};
  onListEmpty.Invoke(shopAvatarItems.empty());
  // Pushes that came during the build found no cards and were passed over; applying the table now
  // makes up for them.
  OnUpdateUserAvatars(&Services::Get<ShopService>()->crudUserAvatar);
}

void ShopAvatarsTab::OnUpdateUserAvatars(Handle<CrudUserAvatar> owned) {
  if (shopAvatarItems.empty()) return;
  // Marks are rebuilt from nothing, so an avatar that has left the table loses its mark. If the
  // table held A and B and now holds only B, both cards are cleared and B is marked again.
  for (const auto& card : shopAvatarItems) card->SetBuy(false);
  if (!owned) return;
  // A name may stand on several cards; each of them is owned.
  for (const Ref<UserAvatarData>& row : owned->GetAll()) {
    for (const auto& card : shopAvatarItems) {
      if (row && card->GetName() == row->name) card->SetBuy(true);
    }
  }
}

void ShopAvatarsTab::OnPressBuy(Handle<ShopAvatarItem> card) {
  const Ref<core::ShopProduct> product = card->ShopProduct();
  ShopBuyData buy;
  buy.id = product->id;
  buy.amount = 1;
  Network().SendWithBlocking(ClientApi::shop::shop_buy, buy,
                             {this, [this](const NetworkReply<ShopGoldListData>& reply) {
                                if (!reply.HasError()) BuySuccess();
                              }});
  // Sent without looking at the reply, so it counts presses, refused purchases among them.
  Analytics().SendParamEvent("user_buy_avatar", "name", product->name);
}

}  // namespace tarvil::shop_tools
