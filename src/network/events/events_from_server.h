#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "network/events/server_event.h"

namespace tarvil::inline network {

/// Turns event frames into records on a thread of its own, and hands those to their listeners on the main thread,
/// in the order of arrival.
class EventsFromServer {
 public:
  /// Any thread may hand in a frame.
  void EventJson(Json frame, ServerType serverType, bool isCustom);
  /// Dispatches every event that is ready. Listeners may add and remove listeners meanwhile.
  void UpdateMainThread();
  /// Blocks until every frame handed in so far is ready for dispatch.
  void WaitUntilParsed();

  /// An event whose name has no listener when it is parsed reaches nobody.
  void AddListener(const Ref<ServerEvent>& listener);
  /// False when its name has no listeners.
  bool RemoveListener(const Ref<ServerEvent>& listener);
  void RemoveAllEventListeners();

 private:
  struct RawInfoJson {
    Json frame;
    ServerType serverType;
    bool isCustom;
  };

  void ParseFrames(const std::stop_token& stop);
  std::optional<SeverEventJson> Parse(const RawInfoJson& raw);
  const Type* DataTypeOf(const String& name);
  std::vector<Ref<ServerEvent>> ListenersOf(const String& name);
  void OnHandlerJson(const SeverEventJson& event);

  std::mutex listenersMutex;
  /// No name has an empty list.
  std::map<String, std::vector<Ref<ServerEvent>>> listeners;

  std::mutex queuesMutex;
  std::condition_variable_any queuesChanged;
  /// The frames handed in since the parser last took them. It takes all at once, so that a burst of frames costs one
  /// wake and one lock on each side, not one for each frame.
  std::vector<RawInfoJson> stackRawInfoJsons;
  /// How many frames the parser has taken and not yet made ready.
  size_t framesInParse = 0;
  std::vector<SeverEventJson> stackReadyJsonData;
  /// The memory of the last batches, kept for the next.
  std::vector<RawInfoJson> spareRaw;
  std::vector<SeverEventJson> spareReady;

  std::jthread parseThread{[this](const std::stop_token& stop) { ParseFrames(stop); }};
};

}  // namespace tarvil::inline network
