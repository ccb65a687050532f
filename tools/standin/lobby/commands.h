#pragma once

#include <functional>
#include <map>
#include <type_traits>

#include "standin/model/realm.h"
#include "standin/transport/http.h"

namespace tarvil::standin {

/// One lobby command, as its handler sees it.
struct Call {
  Realm& realm;
  Player& player;
  const Json& data;
  /// The request that opened the connection.
  const Request& request;

  /// A parameter that must be there.
  const std::string& Text(std::string_view name) const { return data[name].AsText(); }
  int64_t Number(std::string_view name) const { return data[name].AsInteger(); }
  /// The player whose uuid a parameter holds.
  Player& Other(std::string_view name) const { return realm.PlayerOf(Text(name)); }
};

/// The lobby's handlers by command name. A handler gives the reply's data, or nothing, or throws a `Refusal`.
class Commands {
 public:
  /// A command that changes nothing.
  template <class Handler>
  void Query(const std::string& name, Handler handler) {
    Add(name, std::move(handler), false);
  }
  /// A command after which the caller's changed stats are pushed and the state is saved, both before the reply.
  template <class Handler>
  void Action(const std::string& name, Handler handler) {
    Add(name, std::move(handler), true);
  }

  Json Run(const std::string& name, const Call& call) const;

 private:
  struct Entry {
    std::function<Json(const Call&)> handler;
    bool changesState;
  };

  template <class Handler>
  void Add(const std::string& name, Handler handler, bool changesState) {
    if constexpr (std::is_void_v<std::invoke_result_t<Handler, const Call&>>) {
      const auto withoutReply = [handler](const Call& call) {
        handler(call);
        return Json();
      };
      entries[name] = {withoutReply, changesState};
    } else {
      entries[name] = {std::move(handler), changesState};
    }
  }

  std::map<std::string, Entry> entries;
};

}  // namespace tarvil::standin
