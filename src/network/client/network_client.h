#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/core/observable.h"
#include "network/client/server_command_query.h"
#include "network/connection/abstract_connection.h"
#include "network/dispatch/thread_safe_actions.h"
#include "network/events/events_from_server.h"

namespace tarvil::inline network {

/// One connection to one server, and the traffic on it: one request in flight at a time, results matched by id, events
/// passed to the intake. It serves a single connect; the controller makes a new one for the next.
class NetworkClient final : public Tracked,
                            public std::enable_shared_from_this<NetworkClient>,
                            private IConnectionEventsListener {
 public:
  NetworkClient(Ref<AbstractConnection> connection, EventsFromServer& eventsFromServer, RequestQueue& queue);
  ~NetworkClient() override { Abandon(); }

  void ConnectToServer(const ConnectingInfo& info);
  void DisconnectToServer() { connection->Disconnect(); }
  /// Cuts the connection and tells nobody.
  void Abandon();

  bool IsConnected() const { return connection->IsConnected(); }
  const Ref<AbstractConnection>& Connection() const { return connection; }
  const ConnectingInfo& GetConnectingInfo() const { return connection->GetConnectingInfo(); }
  /// In milliseconds; -1 until the first measurement. It grows while a pong is overdue.
  Observable<int32_t>& Ping() { return pingProp; }
  /// Tells of the open and of the close, at once for those that have happened already.
  Subscription OnConnect(Callback<> onConnected, Callback<DisconnectedException> onClosed = {});

  std::shared_ptr<ServerCommandQuery> SendQuery(Ref<CommandApi> command);
  int GetCountRequests() const;
  /// As it is, past the queue.
  void SendText(const std::string& text);
  /// Feeds an event frame to the intake, as if from no server.
  void SendCustomMessageToServer(const std::string& text);
  /// Handles a frame as if it had come from the socket. Any thread may call this.
  void UpdateMessage(const String& errorText, std::string_view text);

  // For the controller.
  Callback<Ref<AbstractConnection>> OnConnectEvent;
  Callback<Ref<AbstractConnection>> OnDisconnectEvent;
  /// False keeps the text off the socket.
  std::function<bool(const std::string& text, AbstractConnection& connection)> OnHookSendJsonToServer;

 private:
  // On the socket's thread.
  void EventDataReceived(AbstractConnection& source, std::string_view data) override;
  void EventConnected(AbstractConnection& source) override;
  void EventDisconnect(AbstractConnection& source, const std::string& reason) override;
  void OnResult(const String& errorText, std::string_view text, Json frame);
  void OnEventFrame(std::string_view text);

  // On the main thread.
  void OnOpened();
  void OnClosed(const std::string& reason);
  void OnUpdateMainThread();
  std::optional<std::string> TakeNextRequest();
  void ReleaseEarlyEvents();
  Task<> PingAsync(CancellationToken token);

  void Enqueue(std::shared_ptr<ServerCommandQuery> query);

  const Ref<AbstractConnection> connection;
  EventsFromServer& eventsFromServer;
  RequestQueue& queue;
  const Callback<> tick{this, &NetworkClient::OnUpdateMainThread};
  const std::shared_ptr<int32_t> idCounterQuery = std::make_shared<int32_t>(0);

  // Under the queue's lock.
  std::shared_ptr<ServerCommandQuery> currentQuery;
  /// Events wait here until the game has heard of the open; nothing once it has.
  std::optional<std::vector<std::string>> earlyEvents{std::in_place};
  /// Set under the lock once the early events have gone to the intake, in their order.
  std::atomic<bool> earlyEventsGone = false;

  std::atomic<bool> hasOpened = false;
  dispatch::ActionThreadSafe opened{true};
  dispatch::ActionThreadSafeValue<std::string> closed{true};
  bool isOpenTold = false;
  std::optional<DisconnectedException> closeReason;
  /// Nothing for the open, then the reason of the close.
  Event<std::optional<DisconnectedException>> connectStream;

  CancellationSource pingTask;
  Observable<int32_t> pingProp{-1};
};

}  // namespace tarvil::inline network
