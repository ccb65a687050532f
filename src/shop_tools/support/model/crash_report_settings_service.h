#pragma once

#include "core/services/service.h"
#include "engine/scene/component.h"
#include "network/records/player/account.h"

namespace tarvil::shop_tools {

/// Puts the player's nickname and uuid on every crash report.
class CrashReportSettingsService : public Component, public IService {
 public:
  /// An empty key is ignored.
  static void SetCrashReportMetaKeyValue(const String& key, const String& value);

 private:
  void OnCreate() override;
  void OnAccountInfo(const Ref<AccountInfo>& account);
  void OnAccountInfoChanged(const Ref<AccountInfoChanged>& change);
};

}  // namespace tarvil::shop_tools
