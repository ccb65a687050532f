/*
 * Runs the server as a child process and gives it orders over HTTP. Construction and restart share
 * one path: end the old child, launch a new one, and learn its port from the first line it prints.
 * The port and the data folder belong to this object rather than to the child, so they carry over
 * from one run to the next.
 */
#include "support/standin_process.h"

#include "engine/platform/http_client.h"
#include "support/eventually.h"

namespace tarvil {

StandinProcess::StandinProcess(std::vector<std::string> arguments) : arguments(std::move(arguments)) { Restart(); }

std::string StandinProcess::Domain() const { return fmt::format("localhost:{}", port); }

void StandinProcess::Restart() {
  // The old child has to go first, since the new one is given the same port and data folder.
  Kill();
  // The port is still 0 on the first start; later starts pass the number read below, so addresses
  // handed out earlier stay valid.
  std::vector<std::string> command = {
      ProgramFolder() / "tarvil-standin", "--control", "--port", std::to_string(port), "--data-dir", data.GetPath()};
  command.insert(command.end(), arguments.begin(), arguments.end());
  // Only an argument that is exactly "--seed" replaces the default seed.
  if (std::ranges::count(arguments, "--seed") == 0) command.insert(command.end(), {"--seed", "1"});

  const std::string line = process.emplace(std::move(command)).ReadLine();
  if (!line.starts_with("listening on ")) {
    Kill();
    throw std::runtime_error("tarvil-standin did not start.");
  }
  // The number after the last colon is the port: a line that ends in ":4567" gives 4567.
  port = std::stoi(line.substr(line.rfind(':') + 1));
}

Json StandinProcess::Control(const Json& order) const {
  HttpTransfer transfer({.url = fmt::format("http://127.0.0.1:{}/control", port), .body = order.Dump()});
  if (!Eventually([&] { return transfer.Poll(); }) || transfer.Response().IsError()) {
    throw std::runtime_error(fmt::format("The stand-in did not take {}: {}", order.Dump(), transfer.Response().error));
  }
  return Json::Parse(transfer.Response().body);
}

std::vector<Json> StandinProcess::Requests(std::string_view name) const {
  const Json answer = Control({{"requests", true}});
  std::vector<Json> parameters;
  for (const Json& request : answer["requests"].Items()) {
    if (request["name"].AsText() == name) parameters.push_back(request["data"]);
  }
  return parameters;
}

std::vector<std::string> StandinProcess::RequestNames() const {
  const Json answer = Control({{"requests", true}});
  std::vector<std::string> names;
  for (const Json& request : answer["requests"].Items()) names.emplace_back(std::string_view(request["name"].AsText()));
  return names;
}

}  // namespace tarvil
