#pragma once

#include "engine/scene/component.h"
#include "network/records/player/profile.h"
#include "ui/bindings/uni_event.h"
#include "ui/formatters/text_processors.h"

namespace tarvil::social {

class ProfileEquipItemRowUI;

struct ProfileEquipItemRow {
  Ref<InventoryItemShortData> armor;
  Ref<InventoryItemShortData> rifle;
};

/// A player's armours and rifles side by side, in two columns.
class ProfileEquipmentTabUI : public Component {
 public:
  void SetInventory(const Ref<UserInventoryShortData>& inventory);

  Handle<ProfileEquipItemRowUI> rowTemplate;
  Handle<SceneObject> itemsRoot;
  ui::UniEventInt onRifleCountChanged;
  ui::UniEventInt onArmorCountChanged;
};

class ProfileEquipItemRowUI : public Component {
 public:
  using UniEventInventoryItemShortData = ui::UniEvent<Ref<InventoryItemShortData>>;

  void SetRow(const ProfileEquipItemRow& row);

  UniEventInventoryItemShortData armor;
  UniEventInventoryItemShortData rifle;
  Handle<SceneObject> armorColumn;
  Handle<SceneObject> rifleColumn;
};

/// A binding step: an item's name with its version and modification.
class LocalizeEquipmentWithMod : public Asset {
 public:
  String Convert(const Ref<InventoryItemShortData>& item) const;

  Ref<ui::TextProcessorLocalize> inventoryLocalize;
};

}  // namespace tarvil::social
