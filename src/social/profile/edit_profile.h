#pragma once

#include "engine/scene/signal.h"
#include "network/client/network_controller.h"
#include "shop_tools/pickers/window_select_avatar_and_flag.h"

namespace tarvil::social {

/// Hands the player's nickname, avatar and flag to the picker, and sends back what the player chose.
class EditProfileMain : public Component {
 public:
  using UniEventUserEditInfo = shop_tools::UniEventSelectAvatarFlagData;

  static Ref<shop_tools::SelectAvatarFlagData> GetCurrentInfo();
  void OnEditClick();
  void OnEditInfoReceived(const Ref<shop_tools::SelectAvatarFlagData>& newEditInfo);

  UniEventUserEditInfo onEditClick;
  Signal<> onUpdateSuccess;

 private:
  void OnUpdateReply(const NetworkReply<NoReply>& /*reply*/) { onUpdateSuccess.Invoke(); }
};

}  // namespace tarvil::social
