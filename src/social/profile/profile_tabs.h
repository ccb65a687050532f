#pragma once

#include <optional>

#include "engine/async/task.h"
#include "engine/base/date_time.h"
#include "network/records/player/profile.h"
#include "ui/bindings/record_views.h"
#include "ui/formatters/text_processors.h"

namespace tarvil::social {

/// What the statistics tab shows. `accuracy` is a fraction.
struct ProfileStatisticInfo : Record {
  static Ref<ProfileStatisticInfo> From(const UserStatsPersonalReply& reply);

  int64_t totalBattles = 0;
  int64_t winBattles = 0;
  int64_t kills = 0;
  int64_t killsBest = 0;
  int64_t headshots = 0;
  int64_t shots = 0;
  int64_t hits = 0;
  float accuracy = 0;
  int64_t rpTotal = 0;
  int64_t rpBest = 0;
  int64_t tasksPersonal = 0;
  int64_t tasksLocation = 0;
  DateTime created;
  int64_t profileViewCount = 0;
  Ref<UserInventoryShortData> inventory;
};

/// A player's figures. It asks only while it is shown: select the tab to run `UpdateUI`.
class ProfileStatisticTabUI : public ui::BindDataSourceUI<ProfileStatisticInfo> {
 public:
  void setPlayerUUID(const String& uuid);
  void UpdateUI();

  String player_uuid;
  /// False while no figures of the shown player have arrived.
  ui::UniEventBool onHasRecord;

 private:
  Task<> Request(String uuid);
};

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

struct BattleHistoryItemInfo : Record {
  DateTime date;
  String location;
  String battleMode;
  bool win = false;
  int32_t kills = 0;
  int32_t deaths = 0;
  int32_t score = 0;
};

class BattleHistoryItemUI : public Component {
 public:
  using UniPropertyBattleHistoryItemInfo = ui::UniProperty<Ref<BattleHistoryItemInfo>>;

  void SetItem(const Ref<BattleHistoryItemInfo>& item) { itemProp.SetValue(item); }

  UniPropertyBattleHistoryItemInfo itemProp;
};

/// A player's last battles. It asks only while it is shown: select the tab to run `UpdateTable`.
class ProfileBattleHistoryUI : public Component {
 public:
  static constexpr int32_t kPageSize = 30;

  void setPlayerUUID(const String& uuid);
  void UpdateTable();

  Handle<BattleHistoryItemUI> battleHistoryItemTemplate;
  Handle<SceneObject> itemsRoot;
  ui::UniEventBool onListEmpty;
  String player_uuid;

 private:
  Task<> Fill(String uuid, int32_t request);

  int32_t latestRequest = 0;
};

/// A group or a clan that the player has been in.
struct GroupHistoryItem : Record {
  String groupName;
  DateTime enterDate;
  std::optional<DateTime> exitDate;
};

class GroupHistoryItemUI : public Component {
 public:
  using UniPropertyGroupHistoryItem = ui::UniProperty<Ref<GroupHistoryItem>>;

  void SetItem(const Ref<GroupHistoryItem>& value) { item.SetValue(value); }

  UniPropertyGroupHistoryItem item;
};

/// The shared body of the two histories.
class ProfileStayHistoryUI : public Component {
 public:
  void setPlayerUUID(const String& uuid);
  virtual void UpdateTable() = 0;

  Handle<GroupHistoryItemUI> groupHistoryItemTemplate;
  Handle<SceneObject> itemsRoot;
  ui::UniEventInt onPastGroupCountChanged;
  String player_uuid;

 protected:
  /// Returns the request's number, to tell later whether it is still the latest.
  int32_t Clear();
  void Show(int32_t request, const std::vector<Ref<GroupHistoryItem>>& stays);

 private:
  int32_t latestRequest = 0;
};

class ProfileGroupHistoryUI : public ProfileStayHistoryUI {
 public:
  void UpdateTable() override;

 private:
  Task<> Fill(String uuid, int32_t request);
};

class ProfileClanHistoryUI : public ProfileStayHistoryUI {
 public:
  void UpdateTable() override;

 private:
  Task<> Fill(String uuid, int32_t request);
};

}  // namespace tarvil::social
