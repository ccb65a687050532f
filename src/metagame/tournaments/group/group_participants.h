#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "metagame/tournaments/model/tournament_group_service.h"
#include "ui/bindings/uni_event.h"

// The matches of a group tournament as they are shown: a side, a match of two sides, and the list of them.

namespace tarvil::metagame {

struct ParticipantGroupInfoData : Record {
  int64_t id = 0;
  String uuid;
  String name;
  String emblem;
  int64_t battleScore = 0;
  std::optional<bool> winner;
};

struct DataConvert {
  /// An absent side is the bot team.
  static Ref<ParticipantGroupInfoData> Convert(const MatchSide& side);
};

class ParticipantGroupInfoDataUi : public Component {
 public:
  void SetInfo(Ref<ParticipantGroupInfoData> info) { groupInfo.SetValue(std::move(info)); }
  void SetEmpty() { SetInfo(ParticipantGroupInfoData{.name = "", .emblem = ""}); }

  ui::UniProperty<Ref<ParticipantGroupInfoData>> groupInfo;
};

class ColorGroupTournamentParticipants : public Asset {
 public:
  Color colorLeader;
  Color colorNoLeader;
};

/// Two groups face to face, with the leader coloured. On equal scores that is the right one.
class GroupParticipantsItem : public Component {
 public:
  void SetInfo(const List<MatchSide>& participants);

  Handle<ParticipantGroupInfoDataUi> leftParticipantGroup, rightParticipantGroup;
  Ref<ColorGroupTournamentParticipants> colors;
  SignalColor leftGroupItemColor, rightGroupItemColor;
};

/// A row for each match that it has been given since it was last emptied.
class GroupParticipantsScroller : public Component {
 public:
  void UpdateMatchesItems(const GroupMatches& matches);
  void RemoveAllItems();

  Handle<SceneObject> rootScroller;
  Handle<GroupParticipantsItem> itemTemplate;
  SignalBool onEmpty;

 private:
  OrderedMap<int64_t, Handle<GroupParticipantsItem>> itemsTourMatchData;
};

}  // namespace tarvil::metagame
