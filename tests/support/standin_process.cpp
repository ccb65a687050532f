#include "support/standin_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/errors.h"
#include "engine/platform/http_client.h"
#include "support/eventually.h"

namespace tarvil {
namespace {

/// Runs the command with its standard output on `output`. The child dies with the thread that started it, so a test
/// that crashes leaves no server behind.
pid_t Spawn(std::vector<std::string> command, int output) {
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);

  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child > 0) return child;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  dup2(output, STDOUT_FILENO);
  execv(words.front(), words.data());
  _exit(127);
}

std::string ReadLine(int input) {
  std::string line;
  for (char letter = 0; read(input, &letter, 1) == 1 && letter != '\n';) line += letter;
  return line;
}

}  // namespace

StandinProcess::StandinProcess(std::vector<std::string> arguments) : arguments(std::move(arguments)) { Restart(); }

std::string StandinProcess::Domain() const { return fmt::format("localhost:{}", port); }

void StandinProcess::Kill() {
  if (process == 0) return;
  kill(process, SIGKILL);
  waitpid(std::exchange(process, 0), nullptr, 0);
}

void StandinProcess::Restart() {
  Kill();
  std::vector<std::string> command = {
      ProgramFolder() / "tarvil-standin", "--control", "--port", std::to_string(port), "--data-dir", data.GetPath()};
  command.insert(command.end(), arguments.begin(), arguments.end());
  if (std::ranges::count(arguments, "--seed") == 0) command.insert(command.end(), {"--seed", "1"});

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  const ScopeGuard closeInput([&] { close(ends[0]); });
  {
    const ScopeGuard closeOutput([&] { close(ends[1]); });
    process = Spawn(std::move(command), ends[1]);
  }
  const std::string line = ReadLine(ends[0]);
  if (!line.starts_with("listening on ")) {
    Kill();
    throw std::runtime_error("tarvil-standin did not start.");
  }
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

}  // namespace tarvil
