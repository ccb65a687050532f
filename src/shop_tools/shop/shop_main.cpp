/*
 * Opens the shop as its opener asked and has the tabs rebuild their cards. ShowShopUI writes the
 * request into the static fields of ShopMain, then either reopens the shop that already has the
 * focus or moves the focus to its scene, whose enter hook runs the same Open. Open settles the tab
 * buttons and the gift mode first, then starts InitScene, which clears the tabs and fills them
 * once the pictures have loaded. Leaving the scene drops the focused kind and the gift receiver,
 * while the kinds on offer stay until the next request overwrites them.
 */
#include "shop_tools/shop/shop_main.h"

#include "content/bundles/load_asset_bundle_utils.h"
#include "core/analytics/analytics_service.h"
#include "engine/base/core/errors.h"
#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::shop_tools {

TARVIL_FLAGS(ShopEnableContentType, Actions, Cash, Gems, Boosters, Avatars, Containers, Ads)

TARVIL_REFLECT(ShopEnableContentTypeComponent, Component) {
  TARVIL_FIELDS(type, tabGroupItem, OnOffered);
  TARVIL_METHODS(SetEnable, SetDisable);
}

TARVIL_REFLECT(ShopGiftToOtherUser, Component) {
  TARVIL_FIELDS(tabsEnable);
  TARVIL_METHODS(SetShowContentType);
}

TARVIL_REFLECT(ShowShopUI, Component) {
  TARVIL_FIELDS(sceneReference, dotLoadIfSceneInFocus, shopEnableContentTypes, focusAfterEnable, giftPlayerUUID);
  TARVIL_METHODS(Show, SetGiftPlayer);
}

TARVIL_REFLECT(ShopMain, ui::PreloadSceneBase) {
  TARVIL_FIELDS(waitIndicator, tabGroup, tabs, itemsTabs, OnEnableGift, OnGiftPlayerUUID, OnPicturesMissing);
}

namespace {

constexpr float kSpinnerAfter = 0.5f;

}  // namespace

Handle<ui::TabGroupItem> ShopEnableContentTypeComponent::GetTab() const {
  return tabGroupItem ? tabGroupItem : sceneObject->GetComponent<ui::TabGroupItem>();
}

void ShopGiftToOtherUser::SetShowContentType(std::optional<ShopEnableContentType> filter) {
  for (const auto& tab : tabsEnable) IsOffered(filter, tab->type) ? tab->SetEnable() : tab->SetDisable();
}

void ShowShopUI::Show() {
  const String scene = sceneReference.SceneName();
  const bool inFocus = ui::PreloadSceneDispatcher::IsSceneInFocus(scene);
  // Returning before the request is written keeps the static fields as the open shop's own opener
  // left them.
  if (dotLoadIfSceneInFocus && inFocus) return;
  ShopMain::shopEnableContentTypes = shopEnableContentTypes;
  ShopMain::focusTabAfterEnable = focusAfterEnable;
  ShopMain::giftPlayerUUID = giftPlayerUUID;
  // The dispatcher tells a screen only when the focus moves to it, so a shop that has it already opens anew here.
  if (const auto shop = ShopMain::Current(); inFocus && shop) return shop->Open();
  ui::Scenes().SetSceneFocus(scene, {.addCurrentSceneToStack = true});
}

void ShopMain::Open() {
  SetShowContentType();
  SwitchToGiftMode();
  InitScene();
  Analytics().SendStringEvent("enter_in_shop_scene");
}

void ShopMain::SetShowContentType() {
  // With Cash and Gems on offer (2 + 4 = 6) and the focus on Gems, a Cash button listed first is
  // chosen for the moment and the Gems button then replaces it. A focus on a withheld kind is
  // skipped above the choice, so the first offered button stays.
  Handle<ShopEnableContentTypeComponent> chosen;
  for (const auto& item : itemsTabs) {
    if (!IsOffered(shopEnableContentTypes, item->type)) {
      item->SetDisable();
      continue;
    }
    // The focused kind wins, and otherwise the first offered one.
    if (focusTabAfterEnable == item->type || !chosen) chosen = item;
    item->SetEnable();
  }
  if (chosen) tabGroup->SelectTab(chosen->GetTab());
}

void ShopMain::SwitchToGiftMode() {
  OnEnableGift.Invoke(!giftPlayerUUID.empty());
  if (!giftPlayerUUID.empty()) OnGiftPlayerUUID.Invoke(giftPlayerUUID);
}

Task<> ShopMain::InitScene() {
  // An opening that a later one has overtaken must neither build cards nor hide the indicator that
  // the later one shows; this token tells it so.
  const CancellationToken opening = latestOpening.Restart();
  waitIndicator->Show(kSpinnerAfter, 0, true);
  // Without a time limit the indicator would block the screen for good, so every way out hides it.
  const ScopeGuard unblock([indicator = waitIndicator, opening] {
    if (indicator && !opening.IsCancelled()) indicator->Hide();
  });
  for (const auto& tab : tabs) tab->RemoveOldItems();
  // Copied before the wait, because another Show can rewrite the static fields and leaving the
  // scene empties the receiver while the pictures load.
  const auto filter = shopEnableContentTypes;
  const String gift = giftPlayerUUID;
  Handle<ImagesCollection> pictures;
  // A load that throws ends like one that returns nothing: logged, with `pictures` still null.
  try {
    pictures = co_await content::LoadAssetBundleUtils::LoadShopImageCollectionAsync(false);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
  if (opening.IsCancelled()) co_return;
  // Sent on success too, with false, so that a notice from an earlier failed opening can go away.
  OnPicturesMissing.Invoke(!pictures);
  if (!pictures) co_return Log::Error("The shop's pictures could not be loaded.");
  shopImages = pictures;
  // The pictures, the ads flag and the receiver must be set before MakeItems, which may read them
  // while it builds.
  for (const auto& tab : tabs) {
    tab->imagesShop = shopImages;
    tab->UpdateAdsIsEnable(filter);
    tab->SetGiftPlayerUuid(gift);
    Guarded([&] { tab->MakeItems(); });
  }
}

void ShopMain::OnExitPreloadScene() {
  focusTabAfterEnable.reset();
  giftPlayerUUID = {};
  shopImages = nullptr;
  Analytics().SendStringEvent("exit_from_shop_scene");
}

}  // namespace tarvil::shop_tools
