#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/data/json.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace tarvil {

/// The real stand-in server, on a free port with a data folder of its own, for as long as this lives.
/// A test program that uses it needs the target tarvil-standin. All calls block, and throw when they fail.
class StandinProcess {
 public:
  /// `arguments` are further options: `{"--battle-seconds", "20"}`.
  explicit StandinProcess(std::vector<std::string> arguments = {});

  int Port() const { return port; }
  /// "localhost:PORT".
  std::string Domain() const;

  /// Ends the server without warning.
  void Kill() { process.reset(); }
  /// Starts it again on the same port and data, killing it first if it runs. Faults and skipped time are forgotten.
  void Restart();

  /// The orders and faults are listed in tools/standin/README.md.
  Json Control(const Json& order) const;
  void AddFault(const Json& fault) const { Control({{"fault", fault}}); }
  void ClearFaults() const { Control({{"clearFaults", true}}); }
  void Skip(double seconds) const { Control({{"skip", seconds}}); }
  /// The parameters of each request for this command or path so far, oldest first.
  std::vector<Json> Requests(std::string_view name) const;
  /// The names of the latest requests, of every command and path, oldest first.
  std::vector<std::string> RequestNames() const;

 private:
  TempFolder data;
  std::vector<std::string> arguments;
  std::optional<ChildProcess> process;
  int port = 0;
};

}  // namespace tarvil
