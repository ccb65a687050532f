/*
 * Keeps an event's listeners in subscription order and lets them change while they are being
 * called. Removal only blanks an entry, so the indexes of a running `ForEach` hold; blank entries
 * and those of destroyed owners are erased once no walk runs.
 */
#include "engine/base/core/event.h"

#include <algorithm>

namespace tarvil::inline engine {

void Subscription::Dispose() {
  if (const auto alive = std::exchange(source, {}).lock()) alive->Unsubscribe(id);
}

void Subscriptions::Clear() {
  // Emptied first, so what an undo adds here waits for the next `Clear`.
  for (Subscription& subscription : std::exchange(entries, {})) subscription.Dispose();
  for (const Callback<>& undo : std::exchange(undos, {})) Guarded(undo);
}

uint64_t ListenerList::Add(CallbackBase callback) {
  if (entries.size() == entries.capacity()) DropEnded();
  entries.push_back({std::move(callback), ++lastId});
  return lastId;
}

void ListenerList::Remove(const CallbackBase& callback) {
  const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](auto& e) { return e.callback == callback; });
  if (found != entries.rend()) found->callback = {};
}

void ListenerList::Unsubscribe(uint64_t id) {
  // Ids only grow and erasing keeps their order, so a binary search works.
  const auto found = std::ranges::lower_bound(entries, id, {}, &Entry::id);
  if (found != entries.end() && found->id == id) found->callback = {};
}

void ListenerList::Clear() {
  for (Entry& entry : entries) entry.callback = {};
}

bool ListenerList::Any() const {
  return std::ranges::any_of(entries, [](const Entry& entry) { return static_cast<bool>(entry.callback); });
}

void ListenerList::EndWalk() {
  --walks;
  DropEnded();
}

void ListenerList::DropEnded() {
  if (walks == 0) std::erase_if(entries, [](const Entry& entry) { return !entry.callback; });
}

}  // namespace tarvil::inline engine
