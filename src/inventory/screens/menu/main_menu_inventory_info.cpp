/*
 * Shows in the main menu how many battles are left on the equipped additions and camouflages. Each
 * account update hides the icons and turns the layout off, then has every icon look up its own
 * item and load its picture. An icon with something to show appears once the load is done and
 * switches the layout back on through its callback. Hiding an icon also cancels its token, so a
 * late picture from an earlier update doesn't appear.
 */
#include "inventory/screens/menu/main_menu_inventory_info.h"

#include "content/bundles/load_asset_bundle_utils.h"
#include "core/game_state/game_info.h"
#include "core/game_state/update_events_from_server.h"
#include "inventory/model/equipment.h"
#include "inventory/viewer/inventory_image_assets.h"

namespace tarvil::inventory {

TARVIL_ENUM(MainMenuInventoryInfoItem::Type, RifleAddon, RifleCamo, ArmorAddon, ArmorCamo)
TARVIL_REFLECT(MainMenuInventoryInfoItem, Component) { TARVIL_FIELDS(type, labelCount, image); }
TARVIL_REFLECT(MainMenuInventoryInfo, Component) { TARVIL_FIELDS(items, horizontalLayoutGroup); }

template <class Kind>
Task<> MainMenuInventoryInfoItem::SetAddonImage() {
  // Taken before the wait, so that a later `HideItem` cancels this very load.
  const CancellationToken token = latestImage.Token();
  const auto item = Equipment<Kind>::Active();
  const String name = AddonNameOf(item);
  if (name.empty()) co_return;
  SetRemainUses(item->installedAddon->remainCount);
  if (item->installedAddon->remainCount <= 0) co_return;

  const auto icons = co_await (kIsRifle<Kind> ? content::LoadAssetBundleUtils::LoadGunsAddonsImageCollectionAsync()
                                              : content::LoadAssetBundleUtils::LoadArmorAddonsImageCollectionAsync());
  if (icons && !token.IsCancelled()) ShowWith(icons->GetImage(name));
}

template <class Kind>
Task<> MainMenuInventoryInfoItem::SetCamouflageImage() {
  const CancellationToken token = latestImage.Token();
  const auto item = Equipment<Kind>::Active();
  const String name = CamouflageNameOf(item);
  if (name.empty()) co_return;
  SetRemainUses(item->installedCamo->remainCount);
  // A camouflage that isn't consumable isn't used up by battles, so its icon stays hidden whatever
  // the count.
  if (item->installedCamo->remainCount <= 0 || !item->installedCamo->consumable) co_return;

  const String itemName = NameOf<Kind>(item);
  const auto set = co_await (kIsRifle<Kind> ? InventoryImageAssets::GetGunCamouflageImagesAsync(itemName)
                                            : InventoryImageAssets::GetArmorCamouflageImagesAsync(itemName));
  // Without a picture the icon still appears with its count, for instance "5 x".
  if (!token.IsCancelled()) ShowWith(set && set->SkinsImages() ? set->SkinsImages()->GetImage(name) : nullptr);
}

Task<> MainMenuInventoryInfoItem::SetGunAddonImage() { return SetAddonImage<RifleKind>(); }
Task<> MainMenuInventoryInfoItem::SetArmorAddonImage() { return SetAddonImage<ArmorKind>(); }
Task<> MainMenuInventoryInfoItem::SetGunCamouflageImage() { return SetCamouflageImage<RifleKind>(); }
Task<> MainMenuInventoryInfoItem::SetArmorCamouflageImage() { return SetCamouflageImage<ArmorKind>(); }

void MainMenuInventoryInfoItem::OnAccountInfoUpdate(const Ref<AccountInfo>& account) {
  // The account only signals that there is data; what to show is read from `Equipment`.
  if (!account) return;
  // Must come before the switch: the methods below take the current token as they start, and
  // hiding afterwards would cancel their load.
  HideItem();
  switch (type) {
    case Type::RifleAddon:
      SetGunAddonImage();
      break;
    case Type::RifleCamo:
      SetGunCamouflageImage();
      break;
    case Type::ArmorAddon:
      SetArmorAddonImage();
      break;
    case Type::ArmorCamo:
      SetArmorCamouflageImage();
      break;
  }
}

void MainMenuInventoryInfoItem::SetRemainUses(int32_t count) { labelCount->SetText(Format("{0} x", count)); }

void MainMenuInventoryInfoItem::ShowWith(const Ref<Sprite>& sprite) {
  image->SetSprite(sprite);
  image->sceneObject->Show();
  ShowItem();
}

void MainMenuInventoryInfoItem::ShowItem() {
  sceneObject->Show();
  OnEnabled();
}

void MainMenuInventoryInfoItem::HideItem() {
  latestImage.Restart();
  sceneObject->Hide();
}

void MainMenuInventoryInfoItem::HideAll() {
  labelCount->SetText("");
  image->sceneObject->Hide();
}

void MainMenuInventoryInfo::OnCreate() {
  for (const auto& item : items) {
    item->HideItem();
    item->OnEnabled = {this, &MainMenuInventoryInfo::OnEnabled};
  }
}

void MainMenuInventoryInfo::OnEnable() {
  subscriptions +=
      UpdateEventsFromServer::Get().OnAccountInfoUpdate.Subscribe(this, &MainMenuInventoryInfo::OnAccountInfoUpdate);
  // Applies the account known so far, so the row is filled without waiting for the next update.
  OnAccountInfoUpdate(GameInfo::Get().AccountInfo);
}

void MainMenuInventoryInfo::OnAccountInfoUpdate(const Ref<AccountInfo>& account) {
  if (items.empty()) return;
  // Stays off until an icon shows itself; if none has anything to show, it remains off until an
  // update brings one.
  horizontalLayoutGroup->SetEnabled(false);
  for (const auto& item : items) {
    item->HideItem();
    item->OnAccountInfoUpdate(account);
  }
}

}  // namespace tarvil::inventory
