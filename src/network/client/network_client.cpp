#include "network/client/network_client.h"

#include <cstring>

#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "engine/base/text/text.h"
#include "network/connection/application_pause_event.h"
#include "network/diagnostics/client_metrics.h"

namespace tarvil::inline network {
namespace {

constexpr double kPingSliceSeconds = 0.5;
constexpr double kPingPauseSeconds = 1;
/// How an event's frame begins when it is written as the server writes it.
constexpr std::string_view kEventFrameStart = R"({"type":"event")";

bool IsAscii(std::string_view data) {
  // Eight bytes at a time: a frame's bytes are looked at once more for every frame that comes.
  uint64_t seen = 0;
  size_t at = 0;
  for (; at + sizeof seen <= data.size(); at += sizeof seen) {
    uint64_t word = 0;
    std::memcpy(&word, data.data() + at, sizeof word);
    seen |= word;
  }
  for (; at < data.size(); ++at) seen |= static_cast<unsigned char>(data[at]);
  return (seen & 0x8080808080808080ULL) == 0;
}

}  // namespace

NetworkClient::NetworkClient(Ref<AbstractConnection> newConnection, EventsFromServer& eventsFromServer,
                             RequestQueue& queue)
    : connection(std::move(newConnection)), eventsFromServer(eventsFromServer), queue(queue) {
  connection->SetEventListener(this);
  opened.SetAction({this, &NetworkClient::OnOpened});
  closed.SetAction({this, &NetworkClient::OnClosed});
}

void NetworkClient::ConnectToServer(const ConnectingInfo& info) {
  // The tick comes first, since the close that removes it may come at once.
  MainThreadUpdater::AddListener(tick);
  connection->Connect(info);
}

void NetworkClient::Abandon() {
  connection->Abort();
  connection->SetEventListener(nullptr);
  MainThreadUpdater::RemoveListener(tick);
  opened.RemoveAction();
  closed.RemoveAction();
  pingTask.Cancel();
}

Subscription NetworkClient::OnConnect(Callback<> onConnected, Callback<DisconnectedException> onClosed) {
  if (isOpenTold) onConnected();
  if (closeReason) onClosed(*closeReason);
  return connectStream.Subscribe(
      [=](const std::optional<DisconnectedException>& reason) { reason ? onClosed(*reason) : onConnected(); });
}

std::shared_ptr<ServerCommandQuery> NetworkClient::SendQuery(Ref<CommandApi> command) {
  const auto query = std::make_shared<ServerCommandQuery>(std::move(command), idCounterQuery);
  Enqueue(query);
  return query;
}

void NetworkClient::Enqueue(std::shared_ptr<ServerCommandQuery> query) {
  const std::scoped_lock lock(queue.synx);
  const bool isUrgent = query->command->PriorityQueue() == CommandApi::Priority::Max;
  if (isUrgent) currentQuery = nullptr;
  queue.queries.insert(isUrgent ? queue.queries.begin() : queue.queries.end(), query);
  query->command->UpdateStatus(CommandApi::Status::WaitingInQueue);
}

int NetworkClient::GetCountRequests() const {
  const std::scoped_lock lock(queue.synx);
  return static_cast<int>(queue.queries.size());
}

void NetworkClient::SendText(const std::string& text) {
  if (!OnHookSendJsonToServer || OnHookSendJsonToServer(text, *connection)) connection->SendToServer(text);
}

void NetworkClient::SendCustomMessageToServer(const std::string& text) {
  eventsFromServer.EventJson(Json::Parse(text), ServerType::Unknown, true);
}

void NetworkClient::OnUpdateMainThread() {
  // A hook or a listener may have the controller drop this client.
  const auto self = shared_from_this();
  if (isOpenTold) ReleaseEarlyEvents();
  if (const auto request = TakeNextRequest()) SendText(*request);
  eventsFromServer.UpdateMainThread();
}

std::optional<std::string> NetworkClient::TakeNextRequest() {
  const std::scoped_lock lock(queue.synx);
  if (queue.queries.empty() || (currentQuery && !currentQuery->IsDone()) || !IsConnected()) return std::nullopt;
  currentQuery = queue.queries.front();
  return currentQuery->BeginSend();
}

void NetworkClient::ReleaseEarlyEvents() {
  const std::scoped_lock lock(queue.synx);
  if (!earlyEvents) return;
  const std::vector<std::string> frames = *std::exchange(earlyEvents, std::nullopt);
  for (const std::string& frame : frames) OnEventFrame(frame);
  earlyEventsGone = true;
}

void NetworkClient::EventDataReceived(AbstractConnection&, std::string_view data) {
  // Most frames are plain ASCII, and need no copy to be read.
  if (IsAscii(data)) return UpdateMessage("", data);
  UpdateMessage("", DecodeUtf8(data));
}

void NetworkClient::UpdateMessage(const String& errorText, std::string_view text) {
  if (text.empty()) return;
  // Events are most of the traffic. A frame that begins as an event's is handed on as it is: the parser's thread
  // reads it through in any case, and refuses it there, logged as here, when it is no JSON.
  if (text.starts_with(kEventFrameStart)) return OnEventFrame(text);
  try {
    // Any other frame is read through here for its type, and only an event is built on the parser's thread.
    thread_local std::string type;
    const Json::Kind kind = Json::Outline(text, "type", type);
    if (type == "result") return OnResult(errorText, text, Json::Parse(text));
    if (type == "event") return OnEventFrame(text);
    if (kind != Json::Kind::Object) throw FormatError("a frame must be an object");
  } catch (const std::exception& error) {
    Log::Error("Error parse - {}", error.what());
  }
}

void NetworkClient::OnResult(const String& errorText, std::string_view text, Json frame) {
  const int64_t id = frame.Get("id").AsInteger();
  const std::scoped_lock lock(queue.synx);
  const auto found = std::ranges::find_if(queue.queries, [id](const auto& query) { return query->id == id; });
  if (found == queue.queries.end()) return Log::Error("Error find id in Querys array.");

  const auto query = *found;
  queue.queries.erase(found);
  if (currentQuery == query) currentQuery = nullptr;
  query->SetDone(errorText, std::string(text), std::move(frame));
}

void NetworkClient::OnEventFrame(std::string_view text) {
  // Once the early events are in the intake, the frames after them need not look.
  if (!earlyEventsGone) {
    const std::scoped_lock lock(queue.synx);
    if (earlyEvents) return earlyEvents->push_back(std::string(text));
  }
  const MeasuredScope measured("NetworkClient__eventsFromServer.OnEventJson");
  eventsFromServer.EventText(text, connection->GetServerType(), false);
}

void NetworkClient::EventConnected(AbstractConnection&) {
  hasOpened = true;
  opened.Invoke();
}

void NetworkClient::EventDisconnect(AbstractConnection&, const std::string& reason) {
  // The request in flight is still in the queue, where the next client finds it.
  MainThreadUpdater::RemoveListener(tick);
  pingTask.Cancel();
  closed.Invoke(reason);
}

void NetworkClient::OnOpened() {
  if (std::exchange(isOpenTold, true)) return;
  OnConnectEvent(connection);
  PingAsync(pingTask.Token());
  connectStream.Invoke(std::nullopt);
}

void NetworkClient::OnClosed(const std::string& reason) {
  // A listener may have the controller drop this client.
  const auto self = shared_from_this();
  // Both notices may have come within one frame.
  if (hasOpened) OnOpened();
  ReleaseEarlyEvents();
  // A server often says why, then closes at once. What it said came before the close, and the tick that would have
  // handed it on is gone: left in the intake it would reach the next session as if that one had said it.
  eventsFromServer.WaitUntilParsed();
  eventsFromServer.UpdateMainThread();
  closeReason.emplace(reason);
  OnDisconnectEvent(connection);
  connectStream.Invoke(closeReason);
}

Task<> NetworkClient::PingAsync(CancellationToken token) {
  // Time spent in the background says nothing about the server.
  bool pauseReset = false;
  Subscriptions subscriptions;
  subscriptions += ApplicationPauseEvent::PauseChanged().Subscribe([&pauseReset] { pauseReset = true; });

  while (!token.IsCancelled()) {
    pauseReset = false;
    const double start = Time::UnscaledNow();
    const auto completed = std::make_shared<std::atomic<bool>>(false);
    connection->PingAsync([completed](bool) { *completed = true; });
    for (bool isOver = false; !isOver;) {
      const double sliceEnd = Time::UnscaledNow() + kPingSliceSeconds;
      co_await Until([&] { return (isOver = *completed) || Time::UnscaledNow() >= sliceEnd; }, token);
      if (!pauseReset) pingProp.Set(static_cast<int32_t>(std::lround((Time::UnscaledNow() - start) * 1000)));
    }
    co_await Delay(kPingPauseSeconds, token);
  }
}

}  // namespace tarvil::inline network
