#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "network/client/send_api_command_queue.h"
#include "network/commands/ui_listener.h"
#include "network/connection/abstract_connection.h"
#include "network/dispatch/thread_safe_actions.h"
#include "network/events/api_event_subjects.h"

namespace tarvil::inline network {

class ApiRequestsPool;
class NetworkClient;
struct RequestQueue;

/// Sees each request before its socket does. A `Tracked` class implements it.
class IHookCommandsAndEventsServer {
 public:
  virtual ~IHookCommandsAndEventsServer() = default;

  /// False keeps the request back.
  virtual bool OnHookSendJsonToServer(const std::string& json, AbstractConnection& connection) = 0;
  virtual bool OnHookEventsFromServer(const SeverEventJson& event) = 0;
};

/// The game's way to its servers: one connection for each type of server, commands and events. Main thread only.
///
///     const auto reply = co_await Network().SendAsync(ClientApi::clanApi::get_members, {.clanUuid = uuid});
///     Network().Send(ClientApi::battle::reload, {this, &Rifle::OnReloaded});
///     subscriptions += Network().AddEventListener(ClientEvents::battle::kill, Handler<&KillFeed::Add>(this));
///
/// A command neither times out nor fails with its connection: the next connection of its type sends it again. When
/// there is no connection to begin with, or too many commands are under way, its callback runs inside the send.
class NetworkController final : public Tracked {
 public:
  NetworkController();
  ~NetworkController() override;

  // Connections.

  /// Replaces the connection of that type. An open one still reports its close; one that is connecting does not.
  Ref<NetworkClient> ConnectToServer(const ConnectingInfo& info);
  void DisconnectToServer(ServerType type);
  /// Open, or being closed by the server; false while connecting.
  bool IsConnectToServer(ServerType type) const { return static_cast<bool>(GetClientByServerType(type)); }
  /// Absent unless `IsConnectToServer`.
  Ref<NetworkClient> GetClientByServerType(ServerType type) const;
  int GetCountClients() const { return static_cast<int>(clients.size()); }
  /// In milliseconds: 0 before the first connect, then -1 until a measurement.
  Observable<int32_t>& GetPingToServerProp(ServerType type);
  Observable<bool>& GetServerConnectionProperty(ServerType type);
  /// Closes every connection.
  void Dispose();

  // Commands.

  template <class P, class R>
  void Send(ApiMethod<P, R> method, const std::type_identity_t<P>& param, ReplyCallback<R> callback = {}) {
    SendCounted(MakeCommand(method, param), Receive<R>(std::move(callback)));
  }
  template <class R>
  void Send(ApiMethod<NoParams, R> method, ReplyCallback<R> callback = {}) {
    Send(method, NoParams{}, std::move(callback));
  }
  /// Blocks the interface until the reply, and shows an error in a dialog before the callback gets it.
  template <class P, class R>
  void SendWithBlocking(ApiMethod<P, R> method, const std::type_identity_t<P>& param, ReplyCallback<R> callback = {}) {
    SendBlocking(MakeCommand(method, param), Receive<R>(std::move(callback)), ErrorDialog::Show);
  }
  template <class P, class R>
  void SendWithBlockingWithoutError(ApiMethod<P, R> method, const std::type_identity_t<P>& param,
                                    ReplyCallback<R> callback = {}) {
    SendBlocking(MakeCommand(method, param), Receive<R>(std::move(callback)), ErrorDialog::Skip);
  }
  /// An error is in the reply, not thrown. The task never ends before the next frame.
  template <class P, class R>
  Task<NetworkReply<R>> SendAsync(ApiMethod<P, R> method, const std::type_identity_t<P>& param) {
    return Typed<R>(SendAndWait(MakeCommand(method, param), &TypeOf<Ref<R>>()));
  }
  template <class R>
  Task<NetworkReply<R>> SendAsync(ApiMethod<NoParams, R> method) {
    return SendAsync(method, NoParams{});
  }
  /// Blocks the interface meanwhile, and shows no dialog.
  template <class P, class R>
  Task<NetworkReply<R>> SendWithBlockingAsync(ApiMethod<P, R> method, const std::type_identity_t<P>& param) {
    return Typed<R>(BlockAndWait(MakeCommand(method, param), &TypeOf<Ref<R>>()));
  }
  template <class Command>
  void SendBackToReply(const Ref<Command>& command, ReplyCallback<typename Command::Reply> callback = {}) {
    SendCommand(command, Receive<typename Command::Reply>(std::move(callback)));
  }
  /// For a command whose class is not known here: `SendBackToReply<AuthLogReply>(command, ...)`.
  template <class R>
  void SendBackToReply(const Ref<CommandApi>& command, ReplyCallback<R> callback) {
    SendCommand(command, Receive<R>(std::move(callback)));
  }
  /// As it is, past the queue. False without a connection.
  bool SendStringToServer(const std::string& text, ServerType type);

  /// Ends the unanswered commands of that server with `kNoConnection`, so that its next connection does not send them.
  void AbandonCommands(ServerType type);
  int GetFreeRequestCount() const;
  SendApiCommandQueue& GetCommandQueueByCommandName(const String& commandName, ServerType type);

  // Events.

  /// All handlers of an event share one record. One that throws makes those after it miss that event.
  /// A method is best given as a `Handler`, which names it in the metrics; any other handler is named after the
  /// function that subscribes it.
  template <class T>
  Subscription AddEventListener(ApiEvent<T> apiEvent, const std::type_identity_t<Callback<Ref<T>>>& handler,
                                std::source_location subscriber = std::source_location::current()) {
    return apiEventSubjects.Subscribe(apiEvent, handler, ApiEventSubjects::LabelOf(subscriber));
  }
  template <class T, auto method, class Owner>
  Subscription AddEventListener(ApiEvent<T> apiEvent, MethodHandler<method, Owner> handler) {
    return apiEventSubjects.Subscribe(apiEvent, Callback<Ref<T>>(handler.owner, method), MethodLabel<method>());
  }
  void AddEventListener(const Ref<ServerEvent>& listener);
  void AddEventListeners(const List<Ref<ServerEvent>>& listeners);
  void RemoveEventListener(const Ref<ServerEvent>& listener);
  void RemoveEventListeners(const List<Ref<ServerEvent>>& listeners);

  // Working without a server.

  /// Reaches the descriptor's handlers at once.
  void EmulateEvent(const String& eventName, const String& dataText) { apiEventSubjects.Emulate(eventName, dataText); }
  /// A whole frame, or its text, as if the lobby had pushed it.
  void EmulateEvent(Json frame);
  // These go through the connected client of that type, and do nothing without one.
  void SendCustomEventMessage(const std::string& frameText, ServerType type);
  void OnReturnMessage(const String& errorText, const std::string& frameText, ServerType type);
  void SetHookCommandAndEventListener(Handle<IHookCommandsAndEventsServer> hook) { localHookServer = std::move(hook); }
  EventsFromServer& GetEventsFromServer() { return *eventsFromServer; }

  /// Shared by all controllers. The connected flag of the connection's type is up to date by then.
  static inline Event<Ref<AbstractConnection>> OnConnectEvent;
  /// Also for a connect that failed, and for a replaced connection, possibly after its successor has opened.
  static inline Event<Ref<AbstractConnection>> OnDisconnectEvent;

  Handle<IUiListener> uiListener;
  /// The address of the latest connect to the lobby.
  Observable<String> lobbyWorkUrl;
  /// Gives each new client its connection: a WebSocket, unless a test puts something else here.
  std::function<Ref<AbstractConnection>()> makeConnection;

 private:
  enum class ErrorDialog { Show, Skip };

  struct Receiver {
    const Type* dataType;
    Callback<AnyReply> callback;
  };

  template <class P, class R>
  static Ref<CommandApiImpl> MakeCommand(ApiMethod<P, R> method, const P& param) {
    return MakeRef<CommandApiImpl>(method.commandName, Value::Of(param), method.serverType);
  }
  template <class R>
  static Receiver Receive(ReplyCallback<R> callback) {
    return {&TypeOf<Ref<R>>(), [callback = std::move(callback)](const AnyReply& reply) { callback(reply.As<R>()); }};
  }
  template <class R>
  static Task<NetworkReply<R>> Typed(Task<AnyReply> task) {
    co_return (co_await task).template As<R>();
  }

  void SendCommand(const Ref<CommandApi>& command, Receiver receiver);
  void SendCounted(const Ref<CommandApiImpl>& command, Receiver receiver);
  void SendBlocking(const Ref<CommandApiImpl>& command, Receiver receiver, ErrorDialog dialog);
  Task<AnyReply> SendAndWait(Ref<CommandApiImpl> command, const Type* dataType);
  Task<AnyReply> BlockAndWait(Ref<CommandApiImpl> command, const Type* dataType);

  void DropClientsOf(ServerType type);
  void OnDisconnect(const Ref<AbstractConnection>& connection);
  void RaiseDisconnect(const Ref<AbstractConnection>& connection);
  void SetConnectedFlag(ServerType type, bool value);

  std::map<ServerType, std::unique_ptr<RequestQueue>> serverQuery;
  std::map<ServerType, Observable<int32_t>> pingToServer;
  std::map<ServerType, Observable<bool>> connectedToServer;
  std::map<String, SendApiCommandQueue> sendApiCommands;
  const std::unique_ptr<ApiRequestsPool> apiRequestsPool;
  const std::unique_ptr<EventsFromServer> eventsFromServer;
  ApiEventSubjects apiEventSubjects{*eventsFromServer};
  Handle<IHookCommandsAndEventsServer> localHookServer;
  dispatch::MultiActionThreadSafe<Ref<AbstractConnection>> OnConnectSafeEvent;
  dispatch::MultiActionThreadSafe<Ref<AbstractConnection>> OnDisconnectSafeEvent;

  std::vector<Ref<NetworkClient>> clients;
  /// No longer in use, but kept until their close has been reported.
  std::vector<Ref<NetworkClient>> closingClients;
};

/// The application's controller: the first one made. Throws `NullError` while there is none.
NetworkController& Network();

}  // namespace tarvil::inline network
