#pragma once

#include "metagame/rating/cards/cards.h"

namespace tarvil::metagame {

/// Makes a table row, from the pool, for one entry of a rating. What the entry lacks shows as empty or 0.
struct RatingUitls {
  using Row = Handle<ui::TableItemUI>;
  using Root = const Handle<SceneObject>&;

  static Row CreateRow(const UserSoloRatingData& entry, const Handle<TableItemUISolo>& original, Root root);
  static Row CreateRow(const ShortUserInfoByPos& entry, const Handle<TableItemUISolo>& original, Root root);
  static Row CreateRow(const ClanRatingData& entry, const Handle<TableItemUIClan>& original, Root root);
  static Row CreateRow(const GroupRatingData& entry, const Handle<TableItemUIGroup>& original, Root root);
  static Row CreateRow(const GroupTournamentTopRatingData& entry, const Handle<TableItemUIGroup>& original, Root root);
};

/// Finds the entry of the player, or of the player's clan or group.
class FindMyIndex {
 public:
  /// -1 when there is none.
  template <class Entry>
  static int32_t GetMyIndex(const List<Ref<Entry>>& entries) {
    return entries.FindIndex([](const Ref<Entry>& entry) { return entry && IsMine(*entry); });
  }

 private:
  static bool IsMine(const UserSoloRatingData& entry) { return IsMe(entry.user); }
  static bool IsMine(const ShortUserInfoByPos& entry) { return IsMe(entry.info); }
  static bool IsMine(const ClanRatingData& entry);
  static bool IsMine(const GroupRatingData& entry) { return IsMyGroup(entry.group); }
  static bool IsMine(const GroupTournamentTopRatingData& entry) { return IsMyGroup(entry.group); }
  static bool IsMe(const Ref<ShortUserInfo>& user);
  static bool IsMyGroup(const Ref<ShortGroupInfo>& group);
};

}  // namespace tarvil::metagame
