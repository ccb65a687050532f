/*
 * Registers the card views for reflection, so that they can be bound by name, and supplies the
 * sample player card.
 */
#include "ui/bindings/card_views.h"

namespace tarvil::ui {

TARVIL_REFLECT(ClanDataUI, AbstractUniPropertyUI<ClanData>) {}
TARVIL_REFLECT(ShortClanDataUI, AbstractUniPropertyUI<ShortClanData>) {}
TARVIL_REFLECT(ShortGroupInfoUI, AbstractUniPropertyUI<ShortGroupInfo>) {}

TARVIL_REFLECT(ShortUserInfoUi, Component) {
  TARVIL_FIELDS(Prop);
  TARVIL_PROPERTIES(Value);
  TARVIL_METHODS(SetValue, Emulate);
}

void ShortUserInfoUi::Emulate() {
  // Goes through `SetValue` like a real card, so the sample reaches the same listeners. The rank's
  // text and its index are separate fields, and both are filled.
  SetValue(ShortUserInfo{.uuid = "uuid",
                         .nickname = "nickname",
                         .gender = "male",
                         .avatar = "male1",
                         .flag = "",
                         .level = 1,
                         .rank = "rank",
                         .rankindex = 3,
                         .online = true});
}

}  // namespace tarvil::ui
