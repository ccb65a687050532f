/*
 * Shows the account's notification settings on toggles and sends them back when the player has
 * moved one. Opening fills the toggles with `detectChanges` off, so that only later moves set
 * `dirty`. Closing sends one update for the whole visit, however many toggles were moved, and does
 * not wait for a reply.
 */
#include "shop_tools/settings/settings_notice_tab.h"

#include "core/game_state/game_info.h"
#include "network/protocol/user_api.h"

namespace tarvil::shop_tools {

TARVIL_REFLECT(SettingsNoticeTab, Component) {
  TARVIL_FIELDS(enabledToggle, backToGameToggle, dailyAwardToggle, soloTournamentBeginToggle,
                groupTournamentBeginToggle, gameEventsToggle);
  TARVIL_METHODS(ApplySettings);
}

void SettingsNoticeTab::OnCreate() {
  for (const Handle<Toggle>& toggle : {enabledToggle, backToGameToggle, dailyAwardToggle, soloTournamentBeginToggle,
                                       groupTournamentBeginToggle, gameEventsToggle}) {
    toggle->onValueChanged.Subscribe(this, &SettingsNoticeTab::OnValueChanged);
  }
}

void SettingsNoticeTab::OnEnable() {
  detectChanges = false;
  const Ref<AccountInfo> account = GameInfo::Get().AccountInfo;
  SetSettings(account && account->settings ? account->settings->notification : nullptr);
  detectChanges = true;
  // Detection stays on after the tab closes, so a toggle moved in the meantime could have left
  // this set.
  dirty = false;
}

void SettingsNoticeTab::OnDisable() {
  // `dirty` records that a toggle moved, not that the result differs: switching one on and off
  // again still sends.
  if (dirty) ApplySettings();
  dirty = false;
}

void SettingsNoticeTab::SetSettings(const Ref<UserNotificationSettingsData>& settings) {
  const UserNotificationSettingsData shown = settings ? *settings : UserNotificationSettingsData{};
  enabledToggle->SetOn(shown.enabled);
  backToGameToggle->SetOn(shown.backToGame);
  dailyAwardToggle->SetOn(shown.dailyAward);
  soloTournamentBeginToggle->SetOn(shown.soloTournamentBegin);
  groupTournamentBeginToggle->SetOn(shown.groupTournamentBegin);
  gameEventsToggle->SetOn(shown.gameEvents);
}

Ref<UserNotificationSettingsData> SettingsNoticeTab::GenerateSettings() const {
  // Reads every toggle, moved or not, so the update carries the full set and not a difference.
  return MakeRef<UserNotificationSettingsData>(UserNotificationSettingsData{
      .enabled = enabledToggle->IsOn(),
      .backToGame = backToGameToggle->IsOn(),
      .dailyAward = dailyAwardToggle->IsOn(),
      .soloTournamentBegin = soloTournamentBeginToggle->IsOn(),
      .groupTournamentBegin = groupTournamentBeginToggle->IsOn(),
      .gameEvents = gameEventsToggle->IsOn(),
  });
}

void SettingsNoticeTab::ApplySettings() {
  Network().Send(ClientApi::user::update, {.notification = GenerateSettings()});
}

}  // namespace tarvil::shop_tools
