#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/text/text.h"
#include "social/groups/model/group_network.h"
#include "ui/lists/scroller_base.h"

namespace tarvil::social {

class GroupHistoryTabScrollerItem : public ui::ScrollerItemBase {
 public:
  void SetInfo(const GroupHistoryOutput& entry);
  /// Markup that shows the nickname as it is written, in `colorNick`; empty for an absent player.
  String SetNickToColor(const Ref<ShortUserInfo>& user) const;
  static String GetLocalizeString(const String& term);
  void ResetItem() override {}

  Handle<Text> textLabel;
  Handle<Text> textDate;
  Color colorNick;
};

class GroupHistoryTabScroller : public ui::ScrollerBase<GroupHistoryTabScrollerItem> {
 public:
  /// Takes the entries oldest first, and lists them newest first, one a frame.
  void CreateItems(const List<Ref<GroupHistoryOutput>>& entries);

  SignalBool onListEmpty;

 private:
  Routine Fill(List<Ref<GroupHistoryOutput>> entries);

  Routine fill;
};

/// What has happened in the player's own group, fetched whenever it is shown.
class GroupHistoryTab : public Component {
 public:
  void UpdateHistory();

  Handle<GroupHistoryTabScroller> historyTabScroller;
  Handle<GroupNetwork> network;

 private:
  void OnEnable() override { UpdateHistory(); }
};

}  // namespace tarvil::social
