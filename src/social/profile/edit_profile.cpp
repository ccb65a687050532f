#include "social/profile/edit_profile.h"

#include "core/analytics/analytics_service.h"
#include "core/game_state/game_info.h"
#include "engine/base/log.h"
#include "network/protocol/user_api.h"
#include "network/stats/typed_client_stats.h"
#include "ui/service/ui_service.h"

namespace tarvil::social {

TARVIL_REFLECT(EditProfileMain, Component) {
  TARVIL_FIELDS(onEditClick, onUpdateSuccess);
  TARVIL_METHODS(OnEditClick, OnEditInfoReceived);
}

Ref<shop_tools::SelectAvatarFlagData> EditProfileMain::GetCurrentInfo() {
  const Ref<AccountInfo> account = GameInfo::Get().AccountInfo;
  if (!account) {
    Log::Info("account info is null");
    return nullptr;
  }
  const auto stats = account->stats ? account->stats : Ref<StatsCollection>(StatsCollection{});
  return shop_tools::SelectAvatarFlagData{.avatarName = stats->Get(TypedClientStats::avatar),
                                          .flagName = stats->Get(TypedClientStats::flag),
                                          .login = stats->Get(TypedClientStats::nickname)};
}

void EditProfileMain::OnEditClick() {
  const auto current = GetCurrentInfo();
  if (!current) return;
  onEditClick.Invoke(current);
  Analytics().SendStringEvent("start_edit_self_profile");
}

void EditProfileMain::OnEditInfoReceived(const Ref<shop_tools::SelectAvatarFlagData>& newEditInfo) {
  if (!GameInfo::Get().AccountInfo || !newEditInfo) return;
  Network().Send(ClientApi::user::update,
                 {.nickname = newEditInfo->login, .avatar = newEditInfo->avatarName, .flag = newEditInfo->flagName},
                 ui::Ui().WrapSend<NoReply>({this, &EditProfileMain::OnUpdateReply}, true, false));
}

}  // namespace tarvil::social
