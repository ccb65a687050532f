/*
 * Registers the row and its record for reflection, and supplies one sample row; outOfPosition and
 * alpha, left out of it, keep their defaults of false and 1.
 */
#include "metagame/tournaments/solo/solo_tournament_row_item.h"

namespace tarvil::metagame {

TARVIL_RECORD(SoloTournamentRowItemData, Record, user, score, showPosition, position, outOfPosition, alpha, highlight)

TARVIL_REFLECT(SoloTournamentRowItem, Component) {
  TARVIL_FIELDS(Value);
  TARVIL_METHODS(SetValue, Emulate);
}

void SoloTournamentRowItem::Emulate() {
  SetValue(SoloTournamentRowItemData{
      .user = ShortUserInfo{.nickname = "Marksman", .avatar = "male1", .flag = "flags_96", .rankindex = 12},
      .score = 1250,
      .showPosition = true,
      .position = 2,
      .highlight = true});
}

}  // namespace tarvil::metagame
