#pragma once

#include "drive/driver.h"
#include "support/child_process.h"
#include "support/standin_process.h"

namespace tarvil {

/// A second real client, in a process of its own. Its calls are those of `Driver`; the test's own game stands still
/// during them unless its player is given. A game that stands for seconds takes its connection for lost.
class OtherPlayer {
 public:
  /// Signs up, and waits for the main menu.
  OtherPlayer(const StandinProcess& server, std::string_view nickname,
              std::optional<drive::Driver>* ownPlayer = nullptr);

  void Wait(std::string_view name) const { Do(fmt::format("wait {}", name)); }
  void Tap(std::string_view name) const { Do(fmt::format("tap {}", name)); }
  void Type(std::string_view name, std::string_view text) const { Do(fmt::format("type {} {}", name, text)); }
  void WaitForText(std::string_view text) const;
  /// Any command of tarvil-drive. Returns its answer, and throws `DriveError` unless that is "ok".
  std::string Do(const std::string& command) const;

 private:
  std::optional<drive::Driver>* ownPlayer;
  TempFolder data;
  ChildProcess client;
};

}  // namespace tarvil
