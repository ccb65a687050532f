/*
 * Fills the parts that the shop's cards have in common, and sets up, clears and aligns the tabs
 * that hold them. A pack's header, description, saving and picture are all looked up by its
 * `imgName`, and parts that a card lacks are skipped. The ads flag has to be set before a tab
 * builds its cards, while the alignment comes after, because it depends on how many there are.
 */
#include "shop_tools/shop/shop_tab_base.h"

#include "core/common/extensions.h"
#include "core/localization/localization.h"
#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"

namespace tarvil::shop_tools {

TARVIL_RECORD(ShopSavingLabel, Component, label)

TARVIL_REFLECT(ShopPrice, Component) {
  TARVIL_FIELDS(countPrice, crystalRootIcon, goldRootIcon);
  TARVIL_METHODS(SetCount, SetIsCristal, SetIsGold);
}

TARVIL_REFLECT(ShopScrollerItemBase, Component) {
  TARVIL_FIELDS(headerText, descriptionText, shopSavingLabel, headerTextLocalize, imageItem, imageShopItems);
  TARVIL_METHODS(OnPress);
}

TARVIL_RECORD(ShopTabBase, Component, rootScroller, waitIndicator, modalQuestionWindow, contentRoot,
              playSoundBuySuccess, isEnableAds)

namespace {

constexpr int kCardsFromTheLeft = 4;

}  // namespace

void ShopSavingLabel::UpdateLabelIfFindLocalization(const String& packName) {
  const String text = Localization::GetShopGetSavedLabelText(packName);
  label->SetText(text);
  // An empty text hides the label and a found one shows it again, so the same label can serve one
  // pack after another.
  label->sceneObject->SetActive(!text.empty());
  // The label may sit on a badge of its own.
  sceneObject->SetActive(!text.empty());
}

// Leaves the icons alone; the caller picks the currency separately, or the icons stay as they
// were.
void ShopPrice::SetCount(int32_t count) { countPrice->SetText(std::to_string(count)); }

void ShopPrice::SetIsCristal() {
  // Both icons are switched each time, so a price that changes its currency does not show two.
  if (crystalRootIcon) crystalRootIcon->SetActive(true);
  if (goldRootIcon) goldRootIcon->SetActive(false);
}

void ShopPrice::SetIsGold() {
  if (crystalRootIcon) crystalRootIcon->SetActive(false);
  if (goldRootIcon) goldRootIcon->SetActive(true);
}

void ShopScrollerItemBase::OnPress() {
  Log::Info("OnPress");
  if (OnPressItem) OnPressItem(this);
}

void ShopScrollerItemBase::UpdateSavedLabel(const String& packName) {
  if (shopSavingLabel) shopSavingLabel->UpdateLabelIfFindLocalization(packName);
}

void ShopScrollerItemBase::ShowPackTexts(const Ref<network::ShopData>& pack) {
  if (headerText && headerTextLocalize) headerText->SetText(headerTextLocalize->Localize(pack->imgName));
  if (descriptionText) descriptionText->SetText(Localization::GetShopDescription(pack->imgName));
  UpdateSavedLabel(pack->imgName);
  // The collection must be set before this call, or the picture is left as it is.
  if (imageItem && imageShopItems) imageItem->SetSprite(imageShopItems->GetImage(pack->imgName));
}

// ShopPromotionTab overrides this with nothing, since it keeps its cards and updates them by id.
void ShopTabBase::RemoveOldItems() { Extensions::DestroyAllChildren(rootScroller); }

void ShopTabBase::UpdateAdsIsEnable(std::optional<ShopEnableContentType> filter) {
  // A filter of Gems and Ads is 4 + 64 = 68 and turns the ads on; Cash and Gems, 6, shares no bit
  // with 64 and turns them off.
  isEnableAds = !filter || IsOffered(filter, ShopEnableContentType::Ads);
}

Ref<UserUuidData> ShopTabBase::GetUserUuidData() const {
  // Null, rather than a record with an empty id, tells a purchase for oneself from a gift.
  if (giftPlayerUuid.empty()) return nullptr;
  auto receiver = MakeRef<UserUuidData>();
  receiver->userUuid = giftPlayerUuid;
  return receiver;
}

void ShopTabBase::UpdateAnchor(int count) {
  // Three cards get an x of 0.5 and stand in the middle; a fourth moves the row to x 0, at the
  // left edge.
  count < kCardsFromTheLeft ? SetContentAnchorToCenter() : SetContentAnchorToLeft();
}

void ShopTabBase::SetContentAnchor(float x) {
  if (!contentRoot) return;
  // The content is as wide as its cards, so its anchor and its pivot together place it in the row.
  contentRoot->SetPivot({x, contentRoot->GetPivot().y});
  // Both anchors get the same x, so the width does not stretch with the parent; the heights are
  // read back and kept.
  contentRoot->SetAnchors({x, contentRoot->GetAnchorMin().y}, {x, contentRoot->GetAnchorMax().y});
  // Clears any sideways offset left from before, which would otherwise shift the row away from its
  // new anchor.
  contentRoot->SetAnchoredPosition({0, contentRoot->GetAnchoredPosition().y});
}

void ShopTabBase::BuySuccess() {
  if (playSoundBuySuccess) playSoundBuySuccess->Play();
}

}  // namespace tarvil::shop_tools
