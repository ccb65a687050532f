/*
 * Turns rating entries into cards, puts each card on a pooled row, and tells which entry is the
 * player's own. The `CreateRow` overloads only fill a card; `Place` does the pooling, naming and
 * filling for them all. A missing user, clan or group is replaced by a default record, so its row
 * is still made, while the ownership tests count it as not the player's.
 */
#include "metagame/rating/rating_rows.h"

#include "core/game_state/game_info.h"
#include "core/pools/pool_system.h"
#include "core/services/services.h"
#include "social/clans/model/clan_service.h"
#include "social/groups/model/group_service.h"

namespace tarvil::metagame {
namespace {

using Row = RatingUitls::Row;
using Root = RatingUitls::Root;

// Takes the card by value, since it may fill in the insignias and then gives the card away. The
// row is named by kind and position: a solo entry at position 3 becomes "solo_3".
template <class Card, class View>
Row Place(Card card, std::string_view kind, const Handle<View>& original, Root root) {
  // A reused row would keep the insignias of its last entry.
  if (card.insigniaList.IsNull()) card.insigniaList = InsigniaCounts::Empty();
  const Handle<View> row = PoolSystem::Instantiate(original, root);
  row->sceneObject->name = fmt::format("{}_{}", kind, card.position);
  // The card is moved from here, so the name above has to read its position first.
  row->SetValue(std::move(card));
  return row;
}

// Fills what the solo entries share and leaves scores and insignias to the caller. `user` keeps
// the reference as it came, null included. A player Ann in the group Wolf is shown as "[Wolf]Ann",
// and without a group as "Ann".
SoloTopRatingData SoloCard(const Ref<ShortUserInfo>& player, int32_t position) {
  const ShortUserInfo user = player.OrDefault();
  return {.position = position,
          .avatar = user.avatar,
          .rankIndex = user.rankindex,
          .flag = user.flag,
          .nickname = user.group ? "[" + user.group->name + "]" + user.nickname : user.nickname,
          .uuid = user.uuid,
          .user = player};
}

// Serves both group entry types, which must therefore keep the same field names. Only id, emblem
// and name come from the group record; the counts, score and insignias are the entry's own and
// survive a missing group.
GroupShortInfo GroupCard(const auto& entry) {
  const ShortGroupInfo group = entry.group.OrDefault();
  return {.groupId = group.uuid,
          .groupImage = group.emblem,
          .groupName = group.name,
          .position = entry.position,
          .memberCount = entry.currentMemberCount,
          .maxMembers = entry.maxMemberCount,
          .rating = entry.score,
          .insigniaList = entry.insigniaList};
}

}  // namespace

Row RatingUitls::CreateRow(const UserSoloRatingData& entry, const Handle<TableItemUISolo>& original, Root root) {
  SoloTopRatingData card = SoloCard(entry.user, entry.position);
  card.repPoints = entry.rp;
  card.kills = entry.kills;
  card.bestKills = entry.bestKills;
  card.insigniaList = entry.insigniaList;
  return Place(std::move(card), "solo", original, root);
}

// This entry gives only a user and a position, so points and kills keep the card's defaults.
Row RatingUitls::CreateRow(const ShortUserInfoByPos& entry, const Handle<TableItemUISolo>& original, Root root) {
  return Place(SoloCard(entry.info, entry.position), "solo", original, root);
}

// Unlike a group entry, this one gives only the position. Scores, member counts and insignias all
// come from the clan record, and fall back to its defaults without one.
Row RatingUitls::CreateRow(const ClanRatingData& entry, const Handle<TableItemUIClan>& original, Root root) {
  const ClanData clan = entry.clan.OrDefault();
  const ClanShortInfo card{.position = entry.position,
                           .uuid = clan.uuid,
                           .name = clan.name,
                           .emblem = clan.emblem,
                           .currentMemberCount = clan.currentMemberCount,
                           .maxMemberCount = clan.maxMemberCount,
                           .totalScore = clan.totalScore,
                           .weekScore = clan.weekScore,
                           .insigniaList = clan.insigniaList};
  return Place(card, "clan", original, root);
}

Row RatingUitls::CreateRow(const GroupRatingData& entry, const Handle<TableItemUIGroup>& original, Root root) {
  return Place(GroupCard(entry), "group", original, root);
}

Row RatingUitls::CreateRow(const GroupTournamentTopRatingData& entry, const Handle<TableItemUIGroup>& original,
                           Root root) {
  return Place(GroupCard(entry), "group", original, root);
}

bool FindMyIndex::IsMe(const Ref<ShortUserInfo>& user) {
  // An empty id is refused before the comparison, or a user without an id would match a player
  // whose own id is still empty.
  return user && !user->uuid.empty() && user->uuid == OwnUuid();
}

bool FindMyIndex::IsMine(const ClanRatingData& entry) {
  const auto& myClan = social::Clans().ClanInfo.ClanData;
  // Both records must exist before their ids are read. A player without a clan therefore matches
  // no entry.
  return entry.clan && myClan && entry.clan->uuid == myClan->uuid;
}

bool FindMyIndex::IsMyGroup(const Ref<ShortGroupInfo>& group) {
  return group && Services::Get<social::GroupService>()->IsMyGroup(group->uuid);
}

}  // namespace tarvil::metagame
