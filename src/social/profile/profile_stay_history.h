#pragma once

#include <optional>
#include <vector>

#include "engine/async/cancellation.h"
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

using Stays = std::vector<Ref<GroupHistoryItem>>;

/// The shared body of the two histories: the group history and the clan history differ only in how they ask.
class ProfileStayHistoryUI : public Component {
 public:
  void setPlayerUUID(const String& uuid);
  void UpdateTable();

  Handle<GroupHistoryItemUI> groupHistoryItemTemplate;
  Handle<SceneObject> itemsRoot;
  ui::UniEventInt onPastGroupCountChanged;
  String player_uuid;

 protected:
  /// None when the server refused.
  virtual Task<std::optional<Stays>> LoadStays(const String& uuid) const = 0;

 private:
  Task<> Fill(String uuid, CancellationToken request);

  CancellationSource latest;
};

class ProfileGroupHistoryUI : public ProfileStayHistoryUI {
  Task<std::optional<Stays>> LoadStays(const String& uuid) const override;
};

class ProfileClanHistoryUI : public ProfileStayHistoryUI {
  Task<std::optional<Stays>> LoadStays(const String& uuid) const override;
};

}  // namespace tarvil::social
