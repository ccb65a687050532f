#pragma once

#include "support/child_process.h"
#include "support/standin_process.h"

namespace tarvil {

/// A second real client, in a process of its own. Its calls are those of `Driver`; the test's own game stands still
/// during them.
class OtherPlayer {
 public:
  /// Signs up, and waits for the main menu.
  OtherPlayer(const StandinProcess& server, std::string_view nickname);

  void Wait(std::string_view name) const { Do(fmt::format("wait {}", name)); }
  void Tap(std::string_view name) const { Do(fmt::format("tap {}", name)); }
  void Type(std::string_view name, std::string_view text) const { Do(fmt::format("type {} {}", name, text)); }
  void WaitForText(std::string_view text) const;
  /// Any command of tarvil-drive. Returns its answer, and throws `DriveError` unless that is "ok".
  std::string Do(const std::string& command) const;

 private:
  TempFolder data;
  ChildProcess client;
};

}  // namespace tarvil
