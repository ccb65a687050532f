/*
 * Carries the game's commands to its servers and brings their events back, through one client for
 * each type of server. Typed sends meet in SendCommand, which hands the command to a request from
 * the pool or, when none is free, answers it with an error on the spot. The queue belongs to the
 * server type, not to the client, so a new client takes over the one its predecessor used. A
 * client that closes moves from `clients`, where lookups find it, to `closingClients`, which keeps
 * it until RaiseDisconnect has told the listeners.
 */
#include "network/client/network_controller.h"

#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "network/client/api_requests_pool.h"
#include "network/client/network_client.h"
#include "network/connection/web_socket_connection.h"

namespace tarvil::inline network {
namespace {

constexpr const char* kNoFreeRequests = "Dont find free requests.";

Handle<NetworkController> applicationController;

}  // namespace

NetworkController& Network() { return *applicationController; }

// The header binds `apiEventSubjects` to `*eventsFromServer`, so the intake has to stay declared
// above it.
NetworkController::NetworkController()
    : makeConnection([] { return MakeRef<WebSocketConnectionImpl>(); }),
      apiRequestsPool(std::make_unique<ApiRequestsPool>(*this)),
      eventsFromServer(std::make_unique<EventsFromServer>()) {
  if (!applicationController) applicationController = this;
  OnConnectSafeEvent.SetAction([](const Ref<AbstractConnection>& connection) { OnConnectEvent.Invoke(connection); });
  OnDisconnectSafeEvent.SetAction({this, &NetworkController::RaiseDisconnect});

  OnConnectEvent.Subscribe(
      this, [this](const Ref<AbstractConnection>& connection) { SetConnectedFlag(connection->GetServerType(), true); });
  OnDisconnectEvent.Subscribe(this, [this](const Ref<AbstractConnection>& connection) {
    // The close of a replaced connection says nothing about its successor.
    SetConnectedFlag(connection->GetServerType(), IsConnectToServer(connection->GetServerType()));
  });
}

NetworkController::~NetworkController() {
  // Someone may still hold a client, and it must not reach the queues and the intake once they are gone.
  for (const Ref<NetworkClient>& client : clients) client->Abandon();
  for (const Ref<NetworkClient>& client : closingClients) client->Abandon();
}

Ref<NetworkClient> NetworkController::ConnectToServer(const ConnectingInfo& info) {
  const ServerType type = info.TypeServer;
  // Has to come before the new client is listed, or that one would be dropped along with the old.
  DropClientsOf(type);
  auto& queue = serverQuery[type];
  // Made once for a type and then kept: a second connect to the lobby gets the queue of the first,
  // with whatever is still in it.
  if (!queue) queue = std::make_unique<RequestQueue>();

  const auto client = MakeRef<NetworkClient>(makeConnection(), *eventsFromServer, *queue);
  client->OnConnectEvent = {
      this, [this](const Ref<AbstractConnection>& connection) { OnConnectSafeEvent.Invoke(connection); }};
  client->OnDisconnectEvent = {this, &NetworkController::OnDisconnect};
  // The hook is looked up at each send, so one set after the connect applies to this client too.
  // With no hook the text goes out.
  client->OnHookSendJsonToServer = [this](const std::string& text, AbstractConnection& connection) {
    return !localHookServer || localHookServer->OnHookSendJsonToServer(text, connection);
  };
  client->Ping().Subscribe(this, [this, type](int32_t ping) { GetPingToServerProp(type).Set(ping); });

  // The handlers are set and the client is listed before it connects, so that a report of failure
  // finds both in place.
  clients.push_back(client);
  client->ConnectToServer(info);
  if (type == ServerType::LobbyServer) lobbyWorkUrl.Set(info.WorkUrl);
  return client;
}

// Takes the whole list out first and puts back the clients of other types, so nothing is erased
// from a list being walked. With one lobby client and one of another type, dropping the lobby
// leaves the other in `clients`.
void NetworkController::DropClientsOf(ServerType type) {
  for (const Ref<NetworkClient>& client : std::exchange(clients, {})) {
    if (client->Connection()->GetServerType() != type) {
      clients.push_back(client);
    } else if (client->Connection()->IsConnecting()) {
      // Left alone it would open too, and both would send the queue's first request.
      client->Abandon();
    } else {
      client->DisconnectToServer();
      // Its close is still to be reported; RaiseDisconnect lets go of it afterwards.
      closingClients.push_back(client);
    }
  }
}

// Swaps the list out and ends its queries under one hold of the lock, so nobody who takes that
// lock sees the work half done. A type that was never connected to has no queue, and nothing
// happens.
void NetworkController::AbandonCommands(ServerType type) {
  const auto found = serverQuery.find(type);
  if (found == serverQuery.end()) return;
  RequestQueue& queue = *found->second;
  const std::scoped_lock lock(queue.synx);
  for (const auto& query : std::exchange(queue.queries, {})) query->SetAbandoned();
}

void NetworkController::DisconnectToServer(ServerType type) {
  if (const auto client = GetClientByServerType(type)) client->DisconnectToServer();
}

// Lookups find no client after this, while the closes are still reported. The queues stay, and a
// later connect goes on with them.
void NetworkController::Dispose() {
  for (const Ref<NetworkClient>& client : std::exchange(clients, {})) {
    client->DisconnectToServer();
    closingClients.push_back(client);
  }
}

// A client that was replaced or disposed of has left `clients` already and is not found here. One
// that failed to connect, or closed in any other way, is still listed and moves now, so that it
// stays alive until its close has been told.
void NetworkController::OnDisconnect(const Ref<AbstractConnection>& connection) {
  const auto found =
      std::ranges::find_if(clients, [&](const auto& client) { return client->Connection() == connection; });
  if (found != clients.end()) {
    closingClients.push_back(*found);
    clients.erase(found);
  }
  OnDisconnectSafeEvent.Invoke(connection);
}

void NetworkController::RaiseDisconnect(const Ref<AbstractConnection>& connection) {
  OnDisconnectEvent.Invoke(connection);
  // Comes last, so that the client outlives the listeners' handling of its close.
  std::erase_if(closingClients, [&](const auto& client) { return client->Connection() == connection; });
}

// Passes over a client that is still connecting, and does not look in `closingClients`, even if a
// socket there has yet to close.
Ref<NetworkClient> NetworkController::GetClientByServerType(ServerType type) const {
  for (const Ref<NetworkClient>& client : clients) {
    if (client->Connection()->GetServerType() == type && client->IsConnected()) return client;
  }
  return nullptr;
}

// The 0 is used only when the type is new. Map nodes do not move, so the reference stays good as
// other types are added.
Observable<int32_t>& NetworkController::GetPingToServerProp(ServerType type) {
  return pingToServer.try_emplace(type, 0).first->second;
}

// A new flag starts from the present state, so asking for it after the connect still gives true.
Observable<bool>& NetworkController::GetServerConnectionProperty(ServerType type) {
  return connectedToServer.try_emplace(type, IsConnectToServer(type)).first->second;
}

// Makes no flag for a type nobody has asked about, since GetServerConnectionProperty reads the
// state itself when it makes one.
void NetworkController::SetConnectedFlag(ServerType type, bool value) {
  if (const auto flag = connectedToServer.find(type); flag != connectedToServer.end()) flag->second.Set(value);
}

// Keyed by the name alone, so `type` matters only in the first call for a command. The counter
// subscribes with its own address and must stay where it was built, which a map node does.
SendApiCommandQueue& NetworkController::GetCommandQueueByCommandName(const String& commandName, ServerType type) {
  return sendApiCommands.try_emplace(commandName, GetServerConnectionProperty(type)).first->second;
}

int NetworkController::GetFreeRequestCount() const { return apiRequestsPool->GetFreeRequestsCount(); }

void NetworkController::SendCommand(const Ref<CommandApi>& command, Receiver receiver) {
  if (const auto request = apiRequestsPool->PopFreeRequest()) {
    return request->SendBackToReply(command, *receiver.dataType, std::move(receiver.callback));
  }
  const ErrorData error{.code = ErrorData::kNoFreeRequest, .message = kNoFreeRequests, .details = kNoFreeRequests};
  // This runs before the send returns, so callers must have their own state ready beforehand.
  Guarded([&] { receiver.callback({.error = error}); });
  Log::Error("{}", kNoFreeRequests);
}

void NetworkController::SendCounted(const Ref<CommandApiImpl>& command, Receiver receiver) {
  SendApiCommandQueue& counter = GetCommandQueueByCommandName(command->UrlPref(), command->GetServerType());
  // Raised before the send, because without a free request the reply comes inside it: the size
  // goes 0, 1, 0. The other way round it would pass through -1.
  counter.OnSendRequest();
  receiver.callback = [&counter, callback = receiver.callback](const AnyReply& reply) {
    // Lowered first, so that the callback already sees this command as finished.
    counter.OnReply();
    callback(reply);
  };
  SendCommand(command, std::move(receiver));
}

void NetworkController::SendBlocking(const Ref<CommandApiImpl>& command, Receiver receiver, ErrorDialog dialog) {
  if (uiListener) uiListener->StartBlocking();
  receiver.callback = [this, command, dialog, callback = receiver.callback](const AnyReply& reply) {
    // A dialog that fails must not leave the interface blocked.
    if (uiListener && reply.error && dialog == ErrorDialog::Show)
      Guarded([&] { uiListener->ShowWindowError(command, reply.error); });
    // Unblocked ahead of the callback, which may throw or start a blocking send of its own.
    if (uiListener) uiListener->StopBlocking();
    callback(reply);
  };
  SendCommand(command, std::move(receiver));
}

Task<AnyReply> NetworkController::SendAndWait(Ref<CommandApiImpl> command, const Type* dataType) {
  // Shared with the callback, which may still write here after this task is gone.
  const auto reply = std::make_shared<std::optional<AnyReply>>();
  SendCommand(command, {dataType, [reply](const AnyReply& received) { *reply = received; }});
  // The check follows the wait, so a reply that came inside the send is picked up one frame later.
  do {
    co_await NextFrame();
  } while (!*reply);
  co_return **reply;
}

Task<AnyReply> NetworkController::BlockAndWait(Ref<CommandApiImpl> command, const Type* dataType) {
  if (uiListener) uiListener->StartBlocking();
  // Runs also when the wait throws or the suspended task is destroyed. The listener is copied, so
  // the stop goes to the one that got the start, even if `uiListener` has changed since.
  const ScopeGuard unblock([ui = uiListener] {
    if (ui) ui->StopBlocking();
  });
  co_return co_await SendAndWait(command, dataType);
}

bool NetworkController::SendStringToServer(const std::string& text, ServerType type) {
  const auto client = GetClientByServerType(type);
  if (client) client->SendText(text);
  return static_cast<bool>(client);
}

void NetworkController::AddEventListener(const Ref<ServerEvent>& listener) { eventsFromServer->AddListener(listener); }

void NetworkController::AddEventListeners(const List<Ref<ServerEvent>>& listeners) {
  for (const Ref<ServerEvent>& listener : listeners) AddEventListener(listener);
}

void NetworkController::RemoveEventListener(const Ref<ServerEvent>& listener) {
  eventsFromServer->RemoveListener(listener);
}

void NetworkController::RemoveEventListeners(const List<Ref<ServerEvent>>& listeners) {
  for (const Ref<ServerEvent>& listener : listeners) RemoveEventListener(listener);
}

void NetworkController::EmulateEvent(Json frame) {
  // Goes straight to the intake, so it needs no client. Text is parsed first, and a frame that is
  // already parsed is moved through.
  eventsFromServer->EventJson(frame.IsText() ? Json::Parse(frame.AsText()) : std::move(frame), ServerType::LobbyServer,
                              false);
}

void NetworkController::SendCustomEventMessage(const std::string& frameText, ServerType type) {
  if (const auto client = GetClientByServerType(type)) client->SendCustomMessageToServer(frameText);
}

void NetworkController::OnReturnMessage(const String& errorText, const std::string& frameText, ServerType type) {
  // Unlike EmulateEvent this passes through the client's own handling, so the frame may be a
  // result as well as an event.
  if (const auto client = GetClientByServerType(type)) client->UpdateMessage(errorText, frameText);
}

}  // namespace tarvil::inline network
