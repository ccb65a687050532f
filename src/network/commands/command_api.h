#pragma once

#include <atomic>
#include <functional>
#include <map>

#include "network/commands/descriptors.h"

namespace tarvil::inline network {

/// One command on its way to a server.
class CommandApi {
 public:
  enum class Priority { Normal, Max };
  enum class Protocol { WebSocket, Https };
  enum class Status { None, WaitingInQueue, Processed, Completed, Paused };

  explicit CommandApi(const Value& param = {}) : param(param) {}
  virtual ~CommandApi() = default;

  virtual ServerType GetServerType() const { return ServerType::LobbyServer; }
  virtual Protocol TypeProtocol() const { return Protocol::WebSocket; }
  /// A `Max` command goes ahead of all that wait, and does not wait for the one in flight.
  virtual Priority PriorityQueue() const { return Priority::Normal; }
  virtual bool IsNeedToken() const { return true; }
  /// In seconds. The WebSocket path does not consult it: there, commands never time out.
  virtual float TimeoutDisconnect() const { return 5; }
  virtual String UrlPref() const { return ""; }
  virtual bool IsOk(int32_t code) const { return code == 0; }

  String GetUrlWithCommand(const String& workUrl) const { return workUrl + UrlPref(); }
  /// `UrlPref` without slashes.
  String GetCommandName() const;
  String GetJsonWithParams() const;
  String GetErrorFromNumber(int32_t code);

  Status StatusRequest() const { return statusRequest; }
  void UpdateStatus(Status status);

  Value param;
  /// Set it before sending. `Completed` is told on the socket's thread.
  std::function<void(Status)> onStatusUpdated;

 protected:
  /// Fills `errorDictionary`.
  virtual void MakeErrorsArray() {}

  std::map<int32_t, String> errorDictionary;

 private:
  std::atomic<Status> statusRequest = Status::None;
};

/// The command that a descriptor's send makes.
class CommandApiImpl : public CommandApi {
 public:
  CommandApiImpl(String urlPref, const Value& param, ServerType serverType)
      : CommandApi(param), urlPref(std::move(urlPref)), serverType(serverType) {}

  ServerType GetServerType() const override { return serverType; }
  String UrlPref() const override { return urlPref; }

 private:
  String urlPref;
  ServerType serverType;
};

/// A command as a class of its own, for `NetworkController::SendBackToReply`:
///
///     Network().SendBackToReply(AuthLoginGPG::Make({.authCode = code}), {this, &SignIn::OnReply});
template <WireName kName, class TParams, class TReply, ServerType kServer = ServerType::LobbyServer>
class NamedCommand final : public CommandApiImpl {
 public:
  using Params = TParams;
  using Reply = TReply;

  explicit NamedCommand(const Params& params = {}) : CommandApiImpl(kName.text, Value::Of(params), kServer) {}
  static Ref<NamedCommand> Make(const Params& params = {}) { return MakeRef<NamedCommand>(params); }
};

}  // namespace tarvil::inline network
