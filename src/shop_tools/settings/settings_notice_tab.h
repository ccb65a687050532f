#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/toggle.h"
#include "network/records/player/settings.h"

namespace tarvil::shop_tools {

/// The push-notification switches, kept on the server in the player's account. What changed is sent when the tab
/// closes; the tab shows the account as the server last pushed it.
class SettingsNoticeTab : public Component {
 public:
  /// Every switch off when there is no record.
  void SetSettings(const Ref<UserNotificationSettingsData>& settings);
  Ref<UserNotificationSettingsData> GenerateSettings() const;
  void ApplySettings();

  Handle<Toggle> enabledToggle;
  Handle<Toggle> backToGameToggle;
  Handle<Toggle> dailyAwardToggle;
  Handle<Toggle> soloTournamentBeginToggle;
  Handle<Toggle> groupTournamentBeginToggle;
  Handle<Toggle> gameEventsToggle;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnValueChanged(bool) {
    if (detectChanges) dirty = true;
  }

  bool detectChanges = false;
  bool dirty = false;
};

}  // namespace tarvil::shop_tools
