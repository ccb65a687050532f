#pragma once

#include "core/localization/localization.h"
#include "core/settings/saved_settings.h"
#include "engine/async/task.h"
#include "network/records/player/account.h"
#include "shop_tools/version/version_label.h"
#include "ui/bindings/uni_event.h"
#include "ui/scenes/preload_scene_base.h"

namespace tarvil::shop_tools {

/// The root of the settings screen.
class SettingsMain : public ui::PreloadSceneBase {};

/// The player's uuid and the client's version, for a support request.
class ClientInfo : public Component {
 public:
  /// Nothing is shown for no account.
  void UpdateAccountInfo(const Ref<AccountInfo>& account);
  Task<> UpdateVersion();

  ui::UniEventString playerUUID;
  ui::UniEventString clientVersion;
  /// Without it no version is shown.
  Ref<BuildInfoAsset> buildInfoAsset;

 private:
  void OnEnable() override;
  void OnDisable() override { enabledSubscriptions.Clear(); }

  Subscriptions enabledSubscriptions;
};

/// The saved settings for the scene's bindings, by the record's fields.
using SavedSettingsProperty = ui::UniProperty<Ref<SavedSettings>>;

/// Hands the current settings record to the scene's bindings, and switches the developers' flag.
class SavedSettingsUI : public Component {
 public:
  void Reload() { settings.SetValue(SavedSettings::Instance()); }
  void SwitchDebug();

  SavedSettingsProperty settings;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  Subscriptions subscriptions;
};

/// Shows a text after every so many presses.
class AboutWindow : public Component {
 public:
  void OnCounterPressShow();

  LString textAbout;
  int32_t needCountToPressShow = 4;

 private:
  int32_t currentPress = 0;
};

}  // namespace tarvil::shop_tools
