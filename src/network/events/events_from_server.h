#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/base/core/event.h"
#include "engine/base/data/json_tape.h"
#include "network/events/server_event.h"

namespace tarvil::inline network {

/// Turns event frames into records on a thread of its own, and hands those to their listeners on the main thread,
/// in the order of arrival.
class EventsFromServer {
 public:
  /// Any thread may hand in a frame.
  void EventJson(Json frame, ServerType serverType, bool isCustom);
  /// The text of a frame, read on the parser's thread; one that is no JSON makes no event, and is logged there as
  /// "Error parse - " with what is wrong with it.
  void EventText(std::string_view frame, ServerType serverType, bool isCustom);
  /// Dispatches every event that is ready. Listeners may add and remove listeners meanwhile.
  void UpdateMainThread();
  /// Blocks until every frame handed in so far is ready for dispatch.
  void WaitUntilParsed();

  /// An event whose name has no listener when it is parsed reaches nobody.
  void AddListener(const Ref<ServerEvent>& listener);
  /// False when its name has no listeners.
  bool RemoveListener(const Ref<ServerEvent>& listener);
  void RemoveAllEventListeners();

  /// With the name of each event whose data could not be read, in its place among the others. Its listeners miss it,
  /// so one who waits for it learns here that it came.
  Event<String> OnUnreadable;

 private:
  using EventBatch = std::vector<SeverEventJson>;

  struct RawInfoJson {
    Json frame;
    /// Stands for `frame` when it is not empty.
    std::string text;
    ServerType serverType = ServerType::Unknown;
    bool isCustom = false;
  };

  /// A slot at the end of the queue; a slot of an earlier batch keeps the memory of its text.
  RawInfoJson& NextRaw();

  void ParseFrames(const std::stop_token& stop);
  /// False, logged, when the frame's text is no JSON.
  bool Parse(const RawInfoJson& raw, SeverEventJson& event);
  template <class Node>
  void Parse(const Node& frame, const RawInfoJson& raw, SeverEventJson& event);
  const Type* DataTypeOf(const String& name);
  /// A copy, which the listeners' changes leave as it is.
  std::shared_ptr<const std::vector<Ref<ServerEvent>>> ListenersOf(const String& name);
  void OnHandlerJson(const SeverEventJson& event);

  std::mutex listenersMutex;
  /// No name has an empty list.
  std::map<String, std::vector<Ref<ServerEvent>>> listeners;

  std::mutex queuesMutex;
  std::condition_variable_any queuesChanged;
  /// The frames handed in since the parser last took them. It takes all at once, so that a burst of frames costs one
  /// wake and one lock on each side, not one for each frame.
  std::vector<RawInfoJson> stackRawInfoJsons;
  /// How many of its slots are in use.
  size_t rawCount = 0;
  /// How many frames the parser has taken and not yet made ready.
  size_t framesInParse = 0;
  /// The events made ready, in the batches that the parser made them in. A batch goes from thread to thread whole,
  /// never event by event: a move of an event copies its record's reference.
  std::vector<EventBatch> readyBatches;
  /// Batches that have been dispatched, for the parser's thread to let go.
  std::vector<EventBatch> deliveredBatches;
  /// Of the main thread: the memory of its last list of batches, kept for the next.
  std::vector<EventBatch> dispatchedBatches;
  /// The memory of the last batches, kept for the next.
  std::vector<RawInfoJson> spareRaw;
  /// Of the parser's thread: the last frame's text, read.
  JsonTape parsedText;
  // Of the parser's thread: the record type of the last name parsed, as it was at `lastDataTypeVersion`.
  bool hasLastDataType = false;
  String lastDataTypeName;
  uint64_t lastDataTypeVersion = 0;
  const Type* lastDataType = nullptr;

  /// Counts the changes of `listeners`.
  std::atomic<uint64_t> listenersVersion = 0;
  // Of the main thread: the listeners of the last name dispatched, as they were at `lastVersion`.
  String lastName;
  uint64_t lastVersion = 0;
  std::shared_ptr<const std::vector<Ref<ServerEvent>>> lastListeners;

  std::jthread parseThread{[this](const std::stop_token& stop) { ParseFrames(stop); }};
};

}  // namespace tarvil::inline network
