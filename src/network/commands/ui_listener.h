#pragma once

#include "network/commands/command_api.h"
#include "network/commands/network_reply.h"

namespace tarvil::inline network {

/// How the network blocks the interface and shows errors. A `Tracked` class implements it.
class IUiListener {
 public:
  virtual ~IUiListener() = default;

  /// Blocks input and shows the wait indicator, until `StopBlocking`.
  virtual void StartBlocking() = 0;
  virtual void StopBlocking() = 0;
  /// `commandApi` is absent when the error comes through `WrapSend`.
  virtual void ShowWindowError(const Ref<CommandApiImpl>& commandApi, const Ref<ErrorData>& reply) = 0;

  /// Starts blocking now, and gives the callback to send the command with: `WrapSend<ClanData>({this, &Tab::Fill})`.
  template <class T>
  ReplyCallback<T> WrapSend(ReplyCallback<T> callback, bool handleError = true, bool callCallbackOnError = true) {
    StartBlocking();
    return [=, ui = Handle(this)](const NetworkReply<T>& reply) {
      if (ui) ui->StopBlocking();
      if (ui && reply.HasError() && handleError) ui->ShowWindowError(nullptr, reply.error);
      if (!reply.HasError() || callCallbackOnError) callback(reply);
    };
  }
};

}  // namespace tarvil::inline network
