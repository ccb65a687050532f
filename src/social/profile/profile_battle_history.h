/*
 * Declares the battle table, its row and the data that passes between them.
 */
#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/time/date_time.h"
#include "engine/scene/component.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::social {

// One battle as the row displays it, with the start time already converted to local time.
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
  // Rows asked for in one request; no further page is loaded, so this is also the longest the
  // table gets.
  static constexpr int32_t kPageSize = 30;

  void setPlayerUUID(const String& uuid);
  void UpdateTable();

  Handle<BattleHistoryItemUI> battleHistoryItemTemplate;
  Handle<SceneObject> itemsRoot;
  ui::UniEventBool onListEmpty;
  String player_uuid;

 private:
  Task<> Fill(String uuid, CancellationToken request);

  // Restarted by each UpdateTable; Fill compares its token after the wait.
  CancellationSource latest;
};

}  // namespace tarvil::social
