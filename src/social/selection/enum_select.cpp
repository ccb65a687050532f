/*
 * Registers the two concrete selectors, which add no fields of their own.
 */
#include "social/selection/enum_select.h"

namespace tarvil::social {

TARVIL_REFLECT(ClanModeSelect, EnumSelectBase<ClanEntryType>) {}
TARVIL_REFLECT(GroupModeSelect, EnumSelectBase<GroupMode>) {}

}  // namespace tarvil::social
