#pragma once

#include <functional>
#include <string>

#include "engine/base/data/json.h"

namespace tarvil::standin {

/// The server's end of one WebSocket.
class Peer {
 public:
  virtual ~Peer() = default;

  virtual void Send(std::string frame) = 0;
  /// Closes once everything sent so far is out. The server hears of it later, never inside this call.
  virtual void Close() = 0;
  /// Reads nothing for a while, so that even pings go unanswered.
  virtual void Stall(double seconds) = 0;

  void SendEvent(std::string_view name, const Json& data) {
    if (!spoilEvent) return Send(Json{{"type", "event"}, {"name", name}, {"data", data}}.Dump());
    Json spoiled = data;
    spoilEvent(name, spoiled);
    Send(Json{{"type", "event"}, {"name", name}, {"data", spoiled}}.Dump());
  }

  /// Set by the server, for the faults that spoil pushed events too.
  std::function<void(std::string_view name, Json& data)> spoilEvent;
};

}  // namespace tarvil::standin
