#pragma once

#include "social/clans/clan_pickers.h"
#include "social/membership/membership_settings.h"
#include "social/selection/enum_select.h"
#include "ui/bindings/card_views.h"

namespace tarvil::social {

/// A clan's settings, which its commander can save. All are sent, so `uniPropertyClanData` must fill every field.
class ClanSettings : public MembershipSettings {
 public:
  void SetInfo(const Ref<ClanData>& clan);
  Task<> OnPressButtonSave();

  Handle<InputField> clanName;
  Handle<InfinityClanEmblemScroller> clanEmblemScroller;
  Handle<ClanModeSelect> clanType;
  Handle<ClanSelectShowAward> clanSelectShowAward;
  ui::UniPropertyClanData uniPropertyClanData;
};

}  // namespace tarvil::social
