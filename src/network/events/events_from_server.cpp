#include "network/events/events_from_server.h"

#include "engine/base/core/log.h"
#include "engine/base/text/text.h"
#include "network/diagnostics/api_monitor.h"
#include "network/diagnostics/client_metrics.h"
#include "network/json/pretty_json.h"

namespace tarvil::inline network {
namespace {

/// The text without the query of any address in it, where the servers put tickets and tokens.
std::string WithoutQueries(std::string text) {
  for (size_t at = text.find("://"); at != std::string::npos; at = text.find("://", at + 3)) {
    const size_t end = text.find_first_of("\"' \n\\", at);
    const size_t query = text.find('?', at);
    if (query < end) text.erase(query, end == std::string::npos ? std::string::npos : end - query);
  }
  return text;
}

void LogParseError(const SeverEventJson& event) {
  Log::Error("ParseError - {} - {}", event.nameEvent, WithoutQueries(PrettyJson::FormatJson(event.data)));
}

}  // namespace

EventsFromServer::RawInfoJson& EventsFromServer::NextRaw() {
  if (rawCount == stackRawInfoJsons.size()) stackRawInfoJsons.emplace_back();
  return stackRawInfoJsons[rawCount++];
}

void EventsFromServer::EventJson(Json frame, ServerType serverType, bool isCustom) {
  std::unique_lock lock(queuesMutex);
  const bool wasEmpty = rawCount == 0;
  RawInfoJson& raw = NextRaw();
  raw.frame = std::move(frame);
  raw.text.clear();
  raw.serverType = serverType;
  raw.isCustom = isCustom;
  lock.unlock();
  // Frames that were already waiting have woken the parser, or it takes them when it is done with its batch.
  if (wasEmpty) queuesChanged.notify_all();
}

void EventsFromServer::EventText(std::string_view frame, ServerType serverType, bool isCustom) {
  std::unique_lock lock(queuesMutex);
  const bool wasEmpty = rawCount == 0;
  RawInfoJson& raw = NextRaw();
  raw.text.assign(frame);
  raw.serverType = serverType;
  raw.isCustom = isCustom;
  lock.unlock();
  if (wasEmpty) queuesChanged.notify_all();
}

void EventsFromServer::WaitUntilParsed() {
  std::unique_lock lock(queuesMutex);
  queuesChanged.wait(lock, [this] { return rawCount == 0 && framesInParse == 0; });
}

void EventsFromServer::ParseFrames(const std::stop_token& stop) {
  std::vector<EventBatch> done;
  std::unique_lock lock(queuesMutex);
  while (queuesChanged.wait(lock, stop, [this] { return rawCount != 0 || !deliveredBatches.empty(); }) &&
         !stop.stop_requested()) {
    // The events that the main thread is done with are let go here, where their memory was taken: freed there, it
    // would wait for the lock of this thread's heap while this thread makes the next ones.
    std::swap(done, deliveredBatches);
    // The slots go back with their memory once they are read; the queue goes on in the spare ones meanwhile.
    std::vector<RawInfoJson> batch = std::exchange(stackRawInfoJsons, std::move(spareRaw));
    framesInParse = std::exchange(rawCount, 0);
    lock.unlock();
    // A batch that has come back lends its memory to the next.
    EventBatch ready;
    if (!done.empty()) {
      ready = std::move(done.back());
      ready.clear();
    }
    done.clear();
    // Every event is made in its place, which is there already.
    ready.reserve(framesInParse);
    for (RawInfoJson& raw : std::span(batch).first(framesInParse)) {
      SeverEventJson& event = ready.emplace_back();
      bool made = false;
      if (!Guarded([&] { made = Parse(raw, event); }) || !made) ready.pop_back();
      raw.frame = Json();
    }
    lock.lock();
    spareRaw = std::move(batch);
    if (!ready.empty()) readyBatches.push_back(std::move(ready));
    framesInParse = 0;
    queuesChanged.notify_all();
  }
}

bool EventsFromServer::Parse(const RawInfoJson& raw, SeverEventJson& event) {
  // A frame's text is read through once, where it lies, and only a frame handed in whole is a tree already.
  if (raw.text.empty()) {
    Parse(raw.frame, raw, event);
    return true;
  }
  std::optional<JsonNode> frame;
  try {
    frame = parsedText.Read(raw.text);
  } catch (const std::exception& error) {
    Log::Error("Error parse - {}", error.what());
    return false;
  }
  Parse(*frame, raw, event);
  return true;
}

template <class Node>
void EventsFromServer::Parse(const Node& frame, const RawInfoJson& raw, SeverEventJson& event) {
  const auto& name = frame.Get("name");
  const auto& data = frame.Get("data");
  event.data = data.IsNull() ? "" : data.Dump();
  event.isCustom = raw.isCustom;
  if (name.IsNull()) {
    event.nameEvent = "";
  } else if (const std::string_view text = name.AsText(); text.find('"') == std::string_view::npos) {
    event.nameEvent = text;
  } else {
    event.nameEvent = Replace(text, "\"", "");
  }
  event.serverType = raw.serverType;
  const Type* dataType = DataTypeOf(event.nameEvent);
  if (dataType && !Guarded([&] { ReadEventData(*dataType, data, event.deserializedData); })) {
    LogParseError(event);
    event.unreadable = true;
  }
}

void EventsFromServer::UpdateMainThread() {
  std::unique_lock lock(queuesMutex);
  std::vector<EventBatch> batches = std::exchange(readyBatches, std::move(dispatchedBatches));
  lock.unlock();
  if (batches.empty()) {
    dispatchedBatches = std::move(batches);
    return;
  }
  {
    const MeasuredScope measured("EventsFromServer.OnUpdateMainThread");
    for (const EventBatch& ready : batches) {
      for (const SeverEventJson& event : ready) {
        if (event.unreadable) {
          OnUnreadable.Invoke(event.nameEvent);
        } else {
          OnHandlerJson(event);
        }
      }
    }
  }
  lock.lock();
  // The parser's thread lets them go.
  const bool wasEmpty = deliveredBatches.empty();
  std::move(batches.begin(), batches.end(), std::back_inserter(deliveredBatches));
  lock.unlock();
  batches.clear();
  dispatchedBatches = std::move(batches);
  if (wasEmpty) queuesChanged.notify_all();
}

void EventsFromServer::OnHandlerJson(const SeverEventJson& event) {
  // A listener may add or remove listeners, which reaches the next event.
  const auto shared = ListenersOf(event.nameEvent);
  const std::vector<Ref<ServerEvent>>& named = *shared;
  if (named.empty()) {
    ApiMonitorConnector::UpdateDontFindEventHandler(event);
    Log::Warning("Dont find handler: {}", event.nameEvent);
  }
  for (const Ref<ServerEvent>& listener : named) {
    const bool delivered = Guarded([&] {
      ApiMonitorConnector::UpdateEvent(event);
      if (listener->MakeEvent(event)) listener->InvokeJson();
    });
    if (!delivered) LogParseError(event);
  }
}

const Type* EventsFromServer::DataTypeOf(const String& name) {
  // Events of one name come in runs: the type of the last name serves while the listeners stay as they were.
  const uint64_t version = listenersVersion;
  if (hasLastDataType && version == lastDataTypeVersion && name == lastDataTypeName) return lastDataType;
  const std::scoped_lock lock(listenersMutex);
  const auto found = listeners.find(name);
  lastDataType = found == listeners.end() ? nullptr : found->second.front()->DataType();
  lastDataTypeName = name;
  lastDataTypeVersion = version;
  hasLastDataType = true;
  return lastDataType;
}

std::shared_ptr<const std::vector<Ref<ServerEvent>>> EventsFromServer::ListenersOf(const String& name) {
  // Events of one name come in runs, and listeners change seldom: the copy of the last name serves while it holds.
  if (lastListeners && name == lastName && lastVersion == listenersVersion) return lastListeners;
  const std::scoped_lock lock(listenersMutex);
  const auto found = listeners.find(name);
  lastListeners = std::make_shared<const std::vector<Ref<ServerEvent>>>(
      found == listeners.end() ? std::vector<Ref<ServerEvent>>() : found->second);
  lastName = name;
  lastVersion = listenersVersion;
  return lastListeners;
}

void EventsFromServer::AddListener(const Ref<ServerEvent>& listener) {
  const String name = listener->Name();
  const std::scoped_lock lock(listenersMutex);
  auto& named = listeners[name];
  if (std::find(named.begin(), named.end(), listener) == named.end()) named.push_back(listener);
  ++listenersVersion;
}

bool EventsFromServer::RemoveListener(const Ref<ServerEvent>& listener) {
  if (!listener) return true;
  const String name = listener->Name();
  const std::scoped_lock lock(listenersMutex);
  const auto found = listeners.find(name);
  if (found == listeners.end()) return false;
  std::erase(found->second, listener);
  if (found->second.empty()) listeners.erase(found);
  ++listenersVersion;
  return true;
}

void EventsFromServer::RemoveAllEventListeners() {
  const std::scoped_lock lock(listenersMutex);
  listeners.clear();
  ++listenersVersion;
}

}  // namespace tarvil::inline network
