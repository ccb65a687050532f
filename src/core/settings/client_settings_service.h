#pragma once

#include "core/services/service.h"
#include "core/settings/saved_settings.h"
#include "network/records/player/account.h"

namespace tarvil::inline core {

/// Keeps the settings that follow the player from device to device in step with the account's copy.
class ClientSettingsService : public Tracked, public IServiceInit {
 public:
  /// The account's copy. Its names and defaults are the server's, and differ from the saved ones.
  struct ClientSettings : Record {
    static ClientSettings From(const SavedSettings& saved);
    void ApplyTo(SavedSettings& saved) const;

    int32_t frameRate = 30;
    float musicVolume = 1;
    float soundVolume = 1;
    float sensitivityZoom = 2;
    float sensitivityNoZoom = 2;
    float inputMoveSmoothTime = 3;
    bool leftHandedLayout = false;
  };

  void Init() override;

 private:
  void OnLocalSettingsChanged(const Ref<SavedSettings>& settings);
  void OuAccountInfo(const Ref<AccountInfo>& account);
  void OuAccountInfoChange(const Ref<AccountInfoChanged>& change);
  void SetClientSettingsFromServer(const String& text);
  void PushSettingsToServer(const SavedSettings& settings);

  bool authorized = false;
  /// The last text sent or received.
  std::optional<String> clientSettingsCache;
  bool inSave = false;
};

}  // namespace tarvil::inline core
