/*
 * Shows a clan's settings and sends them back as one complete record. SetInfo must have filled the
 * widgets before a save, since the save reads its values from them and not from the clan.
 */
#include "social/clans/clan_settings.h"

#include "network/protocol/clan_api.h"
#include "social/clans/model/clan_service.h"

namespace tarvil::social {

TARVIL_REFLECT(ClanSettings, MembershipSettings) {
  TARVIL_FIELDS(clanName, clanEmblemScroller, clanType, clanSelectShowAward, uniPropertyClanData);
  TARVIL_METHODS(SetInfo, OnPressButtonSave);
}

void ClanSettings::SetInfo(const Ref<ClanData>& clan) {
  // Without a clan the widgets and the save button stay as they were.
  if (!clan) return;
  buttonSave->SetInteractable(Clans().ImLeaderInClan(clan->uuid));
  uniPropertyClanData.SetValue(clan);
  clanType->Switch(clan->entryType);
}

Task<> ClanSettings::OnPressButtonSave() {
  // Gathered before the wait, so what the player types while the request runs is not part of this
  // save.
  const ClanUpdateParam settings{.name = clanName->GetText(),
                                 .emblem = clanEmblemScroller->CurrentImage(),
                                 .entryType = clanType->CurrentType,
                                 .minRank = groupButtonSelectRank->currentRankIndex,
                                 .announcement = helloText->GetText(),
                                 .displayInsigniaName = clanSelectShowAward->SelectedDisplayInsigniaName};
  const auto reply = co_await Network().SendWithBlockingAsync(ClientApi::clanApi::update, settings);
  FinishSave(reply.error, "save_edit_clan");
}

}  // namespace tarvil::social
