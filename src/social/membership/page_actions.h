#pragma once

#include "engine/scene/component.h"
#include "network/client/network_controller.h"

// Steps that the buttons of the clan page and of the group page share.
namespace tarvil::social {

/// Puts a question with No and Yes in the shared dialog.
void AskToConfirm(const String& question, Callback<> onYes);

/// Why the lobby would refuse the player's request to join a clan or a group: a closed one takes none, and one that
/// asks for a higher rank than his refuses him. Empty when it would not, or before the account has arrived.
String JoinRefusal(bool closed, int32_t minRank);

/// For a command's reply: sends that analytics event unless the command failed.
ReplyCallback<NoReply> ReportSuccess(String analyticsEvent);

}  // namespace tarvil::social
