/*
 * Keeps one card for each promotion that can be shown and updates the cards in place whenever the
 * table changes. An update takes missing cards from the pool, fills each by its promotion id, then
 * gives back those whose row has gone. ShowableRow is the shared test for filling, removing and
 * pressing, so the three agree on which promotions count. Reward pictures load on their own and
 * arrive after the texts. A press opens the rifle or the armor tab, depending on the name of the
 * challenge.
 */
#include "shop_tools/shop/shop_promotion_tab.h"

#include <algorithm>

#include "content/bundles/load_asset_bundle_utils.h"
#include "core/common/extensions.h"
#include "core/pools/pool_system.h"
#include "core/services/services.h"
#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "engine/base/text/format.h"
#include "engine/reflect/reflect.h"

namespace tarvil::shop_tools {

TARVIL_RECORD(ShopImageAndSprite, Record, image, sprite, color)
TARVIL_RECORD(ShopSwitchImages, Record, arrayImageAndSprite)

TARVIL_REFLECT(ShopPromotionItem, Component) {
  TARVIL_FIELDS(blueImage, greenImage, localizedText, headerText, textDescription, textProgress, enableComplete,
                imagePromotion, defaultPromotionImage);
  TARVIL_METHODS(OnPressButton);
}

TARVIL_RECORD(ShopPromotionTab, ShopTabBase, rifleGroup, armorGroup, itemTemplate, onListEmpty)

namespace {

// The match is by substring and minds the case.
bool Contains(const String& text, std::string_view part) {
  return std::string_view(text).find(part) != std::string_view::npos;
}

/// A row that lacks the records a card shows matches no card.
Ref<UserPromotionData> ShowableRow(const Handle<CrudUserPromotion>& table, int32_t id) {
  // Zero is the id of a card that has not been given one yet. Whoever gets a row back may read its
  // promotion, challenge and reward without further checks.
  if (!table || id == 0) return nullptr;
  const Ref<UserPromotionData> row = table->GetById(id);
  if (!row || !row->promotion || !row->promotion->challenge || !row->promotion->reward) return nullptr;
  return row;
}

Handle<CrudUserPromotion> Promotions() { return &Services::Get<ShopService>()->crudUserPromotion; }

}  // namespace

void ShopSwitchImages::SetImages() const {
  for (const Ref<ShopImageAndSprite>& pair : arrayImageAndSprite) {
    if (!pair || !pair->image) continue;
    // An unset sprite or color leaves that part of the image alone, so one look laid over another
    // can leave traces of the first. Undoing a look therefore takes the recorded template look.
    if (pair->sprite) pair->image->SetSprite(pair->sprite);
    if (pair->color) pair->image->SetColor(*pair->color);
  }
}

void ShopPromotionItem::OnCreate() {
  // What the images of both looks show at first is the template's look.
  for (const ShopSwitchImages* look : {&blueImage, &greenImage}) {
    for (const Ref<ShopImageAndSprite>& pair : look->arrayImageAndSprite) {
      if (!pair || !pair->image) continue;
      // These values must be read before UpdatePromotion applies a look. An image that is in both
      // looks is recorded twice with the same values, so restoring it twice does no harm.
      auto first = MakeRef<ShopImageAndSprite>();
      first->image = pair->image;
      first->sprite = pair->image->GetSprite();
      first->color = pair->image->GetColor();
      templateLook.arrayImageAndSprite.Add(first);
    }
  }
}

void ShopPromotionItem::ResetLook() {
  templateLook.SetImages();
  imagePromotion.Invoke(defaultPromotionImage);
}

bool ShopPromotionItem::UpdatePromotion(Handle<CrudUserPromotion> table) {
  const Ref<UserPromotionData> row = ShowableRow(table, idPromotion);
  if (!row) return false;
  const PromotionData& promotion = *row->promotion;
  const int32_t target = promotion.challenge->value;
  // The progress stops at the target: a value of 12 with a target of 10 is shown as 10 of 10, and
  // a value of 7 as 7 of 10.
  textProgress.Invoke(Format(localizedText->Localize("progress"), std::min(row->value, target), target));
  enableComplete.Invoke(row->done);
  // Not awaited, so the texts below appear without waiting for the picture.
  SetImage(promotion.reward);
  // The localization keys use underscores: "win-gold" looks up "header_win_gold" and
  // "description_win_gold".
  const String stem = ui::ReplaceKey(promotion.name, "-", "_");
  headerText.Invoke(localizedText->Localize("header_" + stem));
  textDescription.Invoke(localizedText->Localize("description_" + stem));
  // The crystal test comes first and wins if both match. A card that matches neither keeps the
  // look it has, which is why a card from the pool is reset before its first update.
  if (Contains(promotion.challenge->name, "crystal")) {
    blueImage.SetImages();
  } else if (Contains(promotion.name, "gold")) {
    greenImage.SetImages();
  }
  return true;
}

Task<> ShopPromotionItem::SetImage(Ref<Product> reward) {
  // An update that comes while an earlier picture still loads waits here, so that the earlier load
  // cannot finish last and put its picture back.
  co_await Until([this] { return isCompleteSetImage; });
  isCompleteSetImage = false;
  // Also runs when a load throws; otherwise the flag would stay false and later calls would wait
  // forever.
  const ScopeGuard done([this] { isCompleteSetImage = true; });
  Handle<ImagesCollection> pictures;
  if (reward->type == "rifle") {
    pictures = co_await content::LoadAssetBundleUtils::LoadGunsImageCollectionAsync();
  } else if (reward->type == "armor") {
    pictures = co_await content::LoadAssetBundleUtils::LoadArmorImageCollectionAsync();
  }
  // For another type of reward, or without a collection, the card keeps the picture it has.
  if (pictures) imagePromotion.Invoke(pictures->GetImage(reward->name));
}

bool ShopPromotionItem::RemoveIfDontValid() {
  if (ShowableRow(Promotions(), idPromotion)) return false;
  // From here on the pool may hand the card out again, so the true below has the caller drop its
  // handle.
  PoolSystem::Return(sceneObject);
  return true;
}

void ShopPromotionItem::OnPressButton() {
  if (OnPress) OnPress(this);
}

void ShopPromotionTab::OnEnable() {
  subscriptions +=
      Services::Get<ShopService>()->OnUpdatePromotion.Subscribe(this, &ShopPromotionTab::OnUpdatePromotion);
  // Changes made while the tab was disabled did not reach it, so it catches up with the current
  // table.
  OnUpdatePromotion(Promotions());
}

void ShopPromotionTab::OnUpdatePromotion(Handle<CrudUserPromotion> table) {
  if (!table) return;
  // While the map is empty, whatever stands under the root is not a card in use. Later updates
  // must skip this, or they would destroy the cards that they are about to reuse.
  if (dictItemsPromotions.empty()) Extensions::DestroyAllChildren(rootScroller);
  for (const Ref<UserPromotionData>& row : table->GetAll()) {
    if (!row || !row->promotion) continue;
    const int32_t id = row->promotion->id;
    if (!ShowableRow(table, id)) continue;
    // A new id gets an empty entry here, which the next test fills with a card; a known id reuses
    // its card.
    Handle<ShopPromotionItem>& card = dictItemsPromotions[id];
    if (!card) {
      card = PoolSystem::Instantiate(itemTemplate, rootScroller);
      card->ResetLook();
    }
    // Must come before UpdatePromotion, which finds the row by this id.
    card->SetInfo(id);
    card->sceneObject->name = row->promotion->name;
    card->UpdatePromotion(table);
    card->OnPress = {this, &ShopPromotionTab::OnPressButton};
  }
  // With cards for 3 and 5 and a table that holds only 5, card 3 goes back to the pool, and the
  // one card left is centered.
  std::erase_if(dictItemsPromotions,
                [](const auto& entry) { return !entry.second || entry.second->RemoveIfDontValid(); });
  UpdateAnchor(static_cast<int>(dictItemsPromotions.size()));
  onListEmpty.Invoke(dictItemsPromotions.empty());
}

void ShopPromotionTab::OnPressButton(Handle<ShopPromotionItem> card) {
  // Looked up anew, since the row may have gone since the card was filled. A challenge that names
  // neither currency selects no tab.
  const Ref<UserPromotionData> row = ShowableRow(Promotions(), card->idPromotion);
  if (!row) return;
  const String& challenge = row->promotion->challenge->name;
  if (Contains(challenge, "crystal")) {
    rifleGroup->Select();
  } else if (Contains(challenge, "gold")) {
    armorGroup->Select();
  }
}

}  // namespace tarvil::shop_tools
