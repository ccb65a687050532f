/*
 * Registers the rating cards and their table rows with reflection, and fills the medal slots that
 * the solo, clan and group rows share.
 */
#include "metagame/rating/cards/cards.h"

namespace tarvil::metagame {

TARVIL_RECORD(ClanShortInfo, Record, position, uuid, name, emblem, currentMemberCount, maxMemberCount, totalScore,
              weekScore, insigniaList)
TARVIL_RECORD(GroupShortInfo, Record, groupId, groupImage, groupName, position, memberCount, maxMembers, rating,
              insigniaList)
TARVIL_RECORD(PlayerShortInfo, Record, uuid, nickname, position, exp, rank, medalCount, avatarIcon, flagIcon,
              insigniaId, medalsAvailable)

TARVIL_REFLECT(BackgroundForegroundColors, Asset) { TARVIL_FIELDS(background, foreground); }
TARVIL_REFLECT(MedalImageCount, Component) { TARVIL_FIELDS(id, value); }
TARVIL_REFLECT(TableItemUIMedals, ui::TableItemUI) { TARVIL_FIELDS(medals); }
TARVIL_REFLECT(TableItemUISolo, TableItemUIMedals) { TARVIL_FIELDS(ratingData); }
TARVIL_REFLECT(TableItemUIClan, TableItemUIMedals) { TARVIL_FIELDS(clanInfo); }
TARVIL_REFLECT(TableItemUIGroup, TableItemUIMedals) { TARVIL_FIELDS(groupInfo); }

// Goes through the row's slots and not through the list, so an insignia without a slot is ignored.
// Null entries in the list are skipped.
void TableItemUIMedals::UpdateMedals(const InsigniaCounts& insigniaList) {
  if (insigniaList.IsNull()) return;
  for (const Handle<MedalImageCount>& slot : medals) {
    const auto held = insigniaList.Find([&](const auto& entry) { return entry && entry->insigniaId == slot->id; });
    // With slots a and b and a list that has only a, b gets a new record with its own id. This
    // also replaces a count left there by an earlier update.
    slot->value.SetValue(held ? held : InsigniaCountData{.insigniaId = slot->id});
  }
}

}  // namespace tarvil::metagame
