/*
 * Shows tournament matches as rows of two sides. The scroller keeps one row for each match id and
 * hands it the participants; the row takes the sides at index 0 and 1, has `DataConvert` turn each
 * into display data, and colours the leader. A row is made once and refilled at later updates,
 * until `RemoveAllItems` returns the rows to the pool.
 */
#include "metagame/tournaments/group/group_participants.h"

#include "core/pools/pool_system.h"

namespace tarvil::metagame {

TARVIL_RECORD(ParticipantGroupInfoData, Record, id, uuid, name, emblem, battleScore, winner)
TARVIL_REFLECT(ColorGroupTournamentParticipants, Asset) { TARVIL_FIELDS(colorLeader, colorNoLeader); }

TARVIL_REFLECT(ParticipantGroupInfoDataUi, Component) {
  TARVIL_FIELDS(groupInfo);
  TARVIL_METHODS(SetInfo, SetEmpty);
}

TARVIL_REFLECT(GroupParticipantsItem, Component) {
  TARVIL_FIELDS(leftParticipantGroup, rightParticipantGroup, colors, leftGroupItemColor, rightGroupItemColor);
}

TARVIL_REFLECT(GroupParticipantsScroller, Component) { TARVIL_FIELDS(rootScroller, itemTemplate, onEmpty); }

Ref<ParticipantGroupInfoData> DataConvert::Convert(const MatchSide& side) {
  if (!side)
    return ParticipantGroupInfoData{.id = -1, .uuid = "", .name = "Bot team", .emblem = "bot", .winner = false};
  // A side can exist without its group: it keeps its own id and score, with empty texts in place
  // of the group's.
  const ShortGroupInfo group = side->group ? *side->group : ShortGroupInfo{.uuid = "", .name = "", .emblem = ""};
  return ParticipantGroupInfoData{.id = side->id,
                                  .uuid = group.uuid,
                                  .name = group.name,
                                  .emblem = group.emblem,
                                  .battleScore = side->battleScore,
                                  .winner = side->winner};
}

void GroupParticipantsItem::SetInfo(const List<MatchSide>& participants) {
  const MatchSide left = TournamentGroupService::GetTourMatchParticipantByIndex(participants, 0);
  const MatchSide right = TournamentGroupService::GetTourMatchParticipantByIndex(participants, 1);
  leftParticipantGroup->sceneObject->Show();
  rightParticipantGroup->sceneObject->Show();
  leftParticipantGroup->SetInfo(DataConvert::Convert(left));
  rightParticipantGroup->SetInfo(DataConvert::Convert(right));

  // The absence tests come first, because the scores can be read only when both sides are there.
  // With 7 on the left and 4 on the right, the left leads.
  const bool leftLeads = !left || !right || right->battleScore < left->battleScore;
  leftGroupItemColor.Invoke(leftLeads ? colors->colorLeader : colors->colorNoLeader);
  rightGroupItemColor.Invoke(leftLeads ? colors->colorNoLeader : colors->colorLeader);
}

void GroupParticipantsScroller::UpdateMatchesItems(const GroupMatches& matches) {
  for (const auto& match : matches) {
    // A new id puts an empty handle in the map, and the reference lets the next line store the row
    // there.
    Handle<GroupParticipantsItem>& row = itemsTourMatchData[match->id];
    if (!row) row = PoolSystem::Instantiate(itemTemplate, rootScroller);
    row->SetInfo(match->participants);
  }
  // Tells of the map, not of `matches`: an empty update after earlier matches still sends false.
  onEmpty.Invoke(itemsTourMatchData.empty());
}

void GroupParticipantsScroller::RemoveAllItems() {
  // The map has to be emptied along with the parent, or a match id seen again would fill a row
  // already back in the pool.
  itemsTourMatchData.Clear();
  PoolSystem::ReturnAllChildren(rootScroller);
  onEmpty.Invoke(true);
}

}  // namespace tarvil::metagame
