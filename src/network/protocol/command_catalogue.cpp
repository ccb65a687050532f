/*
 * Turns the lists walked by EachCommand and EachEvent, whose items all differ in type, into plain
 * runtime lists. Overloads choose how an item is read: one takes a descriptor object, the other a
 * type_identity tag standing for a class. Commands are filtered by name as they arrive, events are
 * not, and the paths are built from the filtered commands.
 */
#include "network/protocol/command_catalogue.h"

#include <set>

#include "network/protocol/each_command.h"

namespace tarvil::inline network {

namespace {

template <class P, class R>
CatalogueEntry EntryOf(std::string_view area, ApiMethod<P, R> method) {
  // Filled by position, so the order must follow the fields of CatalogueEntry; params and reply
  // share one pointer type and would swap unnoticed.
  return {String(area), method.commandName, method.serverType, &TypeOf<P>(), &TypeOf<R>()};
}

template <class Command>
CatalogueEntry EntryOf(std::string_view area, std::type_identity<Command>) {
  const Command command;
  return {String(area), command.UrlPref(), command.GetServerType(), &TypeOf<typename Command::Params>(),
          &TypeOf<typename Command::Reply>()};
}

template <class T>
EventCatalogueEntry EventEntryOf(std::string_view area, ApiEvent<T> event) {
  return {String(area), event.eventName, &TypeOf<T>()};
}

template <class Event>
EventCatalogueEntry EventEntryOf(std::string_view area, std::type_identity<Event>) {
  return {String(area), Event::eventName, &TypeOf<typename Event::EventReply>()};
}

}  // namespace

List<CatalogueEntry> CommandCatalogue() {
  auto entries = List<CatalogueEntry>::Empty();
  std::set<String> names;
  // A class that repeats the name of a command listed before it is left out.
  EachCommand([&](std::string_view area, const auto& command) {
    CatalogueEntry entry = EntryOf(area, command);
    // The set keeps its own copy of the name, so the entry can be moved afterwards. Example:
    // BattleCancel arrives after the descriptor battle_cancel, both are "battle.cancel", and
    // insert returns false for the second.
    if (names.insert(entry.commandName).second) entries.Add(std::move(entry));
  });
  return entries;
}

List<EventCatalogueEntry> EventCatalogue() {
  auto entries = List<EventCatalogueEntry>::Empty();
  EachEvent([&](std::string_view area, const auto& event) { entries.Add(EventEntryOf(area, event)); });
  return entries;
}

List<String> CommandPaths() {
  auto paths = List<String>::Empty();
  for (const CatalogueEntry& entry : CommandCatalogue()) paths.Add(fmt::format("{}/{}", entry.area, entry.commandName));
  return paths;
}

}  // namespace tarvil::inline network
