/*
 * Starts a program with one end of a socket pair as its standard input and output, and exchanges
 * lines with it over the other end.
 */
#include "support/child_process.h"

#include <system_error>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvil {

ChildProcess::ChildProcess(std::vector<std::string> command) {
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);

  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (process = fork()) < 0) {
    throw std::system_error(errno, std::generic_category(), command.front());
  }
  if (process == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDIN_FILENO);
    // The copies made by `dup2` survive `execv`, while the original ends close themselves there.
    dup2(ends[1], STDOUT_FILENO);
    execv(words.front(), words.data());
    _exit(127);
  }
  // With this end still open here, `ReadLine` would never see the program's end.
  close(ends[1]);
  channel = ends[0];
}

ChildProcess::~ChildProcess() {
  kill(process, SIGKILL);
  waitpid(process, nullptr, 0);
  close(channel);
}

void ChildProcess::WriteLine(std::string_view line) const {
  const std::string bytes = std::string(line) + '\n';
  send(channel, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string ChildProcess::ReadLine() const {
  std::string line;
  for (char letter = 0; read(channel, &letter, 1) == 1 && letter != '\n';) line += letter;
  return line;
}

}  // namespace tarvil
