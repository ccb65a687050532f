/*
 * Keeps the crash reporter's metadata in step with the player's account. A full account sets both
 * nickname and uuid; a later change can only replace the nickname. Both handlers go through
 * SetCrashReportMetaKeyValue, which is static and can be called without the service.
 */
#include "shop_tools/support/model/crash_report_settings_service.h"

#include "engine/platform/outside/crash_reporter.h"
#include "engine/reflect/reflect.h"
#include "network/client/network_controller.h"
#include "network/protocol/account_api.h"
#include "network/stats/stats_names.h"

namespace tarvil::shop_tools {

TARVIL_REFLECT(CrashReportSettingsService, Component) {}

void CrashReportSettingsService::OnCreate() {
  Network().AddEventListener(ClientEvents::account::account_info,
                             Handler<&CrashReportSettingsService::OnAccountInfo>(this));
  Network().AddEventListener(ClientEvents::account::account_info_change,
                             Handler<&CrashReportSettingsService::OnAccountInfoChanged>(this));
}

void CrashReportSettingsService::SetCrashReportMetaKeyValue(const String& key, const String& value) {
  if (!key.empty()) CrashReporter::Get().SetMetadata(std::string(key), std::string(value));
}

void CrashReportSettingsService::OnAccountInfo(const Ref<AccountInfo>& account) {
  // Has to come first: the lines below read the account and its stats without checks of their own.
  if (!AccountInfo::CheckIsValid(account)) return;
  SetCrashReportMetaKeyValue("nickname", account->stats->GetString(StatsNames::sNickname));
  SetCrashReportMetaKeyValue("uuid", account->yourUUID);
}

void CrashReportSettingsService::OnAccountInfoChanged(const Ref<AccountInfoChanged>& change) {
  // A change may concern other stats. One that does not carry the nickname must leave the stored
  // name alone.
  if (!change->stats || !change->stats->dictStats.Find(StatsNames::sNickname)) return;
  SetCrashReportMetaKeyValue("nickname", change->stats->GetString(StatsNames::sNickname));
}

}  // namespace tarvil::shop_tools
