#pragma once

#include <optional>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/time/date_time.h"
#include "engine/scene/component.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::social {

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
