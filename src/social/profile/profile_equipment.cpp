/*
 * Lays out a player's armours and rifles as two columns of pooled rows and builds the text for an
 * item.
 */
#include "social/profile/profile_equipment.h"

#include <algorithm>

#include "core/localization/mod_text_from_int_format.h"
#include "core/pools/pool_system.h"

namespace tarvil::social {

TARVIL_REFLECT(ProfileEquipmentTabUI, Component) {
  TARVIL_FIELDS(rowTemplate, itemsRoot, onRifleCountChanged, onArmorCountChanged);
  TARVIL_METHODS(SetInventory);
}
TARVIL_REFLECT(ProfileEquipItemRowUI, Component) { TARVIL_FIELDS(armor, rifle, armorColumn, rifleColumn); }
TARVIL_REFLECT(LocalizeEquipmentWithMod, Asset) {
  TARVIL_FIELDS(inventoryLocalize);
  TARVIL_METHODS(Convert);
}

void ProfileEquipmentTabUI::SetInventory(const Ref<UserInventoryShortData>& inventory) {
  const auto armours = inventory ? inventory->armorList : List<Ref<InventoryItemShortData>>();
  const auto rifles = inventory ? inventory->rifleList : List<Ref<InventoryItemShortData>>();
  // The longer list sets the row count. With 3 armours and 5 rifles there are 5 rows, and the last
  // two have a null armour. A missing inventory gives no rows and two counts of 0.
  const int32_t rows = std::max(armours.Count(), rifles.Count());
  PoolSystem::ReturnAllChildren(itemsRoot, false);
  for (int32_t i = 0; i < rows; ++i) {
    const Handle<ProfileEquipItemRowUI> row = PoolSystem::Instantiate(rowTemplate, itemsRoot);
    row->SetRow(
        {.armor = i < armours.Count() ? armours[i] : nullptr, .rifle = i < rifles.Count() ? rifles[i] : nullptr});
  }
  onArmorCountChanged.Invoke(armours.Count());
  onRifleCountChanged.Invoke(rifles.Count());
}

void ProfileEquipItemRowUI::SetRow(const ProfileEquipItemRow& row) {
  // Rows come from a pool, so a column without an item is hidden; its event is not invoked and may
  // still show the item of an earlier use.
  if (armorColumn) armorColumn->SetActive(static_cast<bool>(row.armor));
  if (rifleColumn) rifleColumn->SetActive(static_cast<bool>(row.rifle));
  if (row.armor) armor.Invoke(row.armor);
  if (row.rifle) rifle.Invoke(row.rifle);
}

String LocalizeEquipmentWithMod::Convert(const Ref<InventoryItemShortData>& item) const {
  if (!item) return "";
  // Without a localizer the raw item name is used, and the upgrade count is still applied to it.
  const String name = inventoryLocalize ? inventoryLocalize->Localize(item->name) : item->name;
  return ModTextFromIntFormat::GetModTextFromInt(name, item->upgradeCount);
}

}  // namespace tarvil::social
