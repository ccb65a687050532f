/*
 * Checks the scheme of a link, hands the link to the system and tells the handler whether it was
 * taken. `Open` decides which links reach `Launch`. On desktop Linux `Launch` starts a program and
 * the answer comes later through the main thread, unless the program cannot start; elsewhere SDL
 * answers within the call.
 */
#include "engine/platform/outside/link_opener.h"

#include <utility>

#include "engine/async/scheduler.h"
#include "engine/base/core/log.h"
#include "engine/base/text/text.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <cerrno>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;
#else
#include <SDL_error.h>
#include <SDL_misc.h>
#endif

namespace tarvil::inline engine {

void LinkOpener::Open(const std::string& link, OpenedHandler onOpened) {
  const std::string lower = ToLower(link);
  if (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:"))
    return Launch(link, std::move(onOpened));
  Log::Warning("Not a web or mail link: '{}'", link);
  if (onOpened) onOpened(false);
}

#if defined(__linux__) && !defined(__ANDROID__)

namespace {

/// The exit status of `xdg-open` tells whether a program took the link, which the system's own opener hides.
bool WaitForOpener(pid_t opener) {
  int status = 0;
  while (waitpid(opener, &status, 0) < 0) {
    // A signal can interrupt the wait, which is then taken up again. Any other error leaves no
    // status to read.
    if (errno != EINTR) return false;
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  // A negative number is a signal: -9 means killed by signal 9, while 9 would be an exit status.
  Log::Warning("No program opened the link: xdg-open ended with {}",
               WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status));
  return false;
}

}  // namespace

void SystemLinkOpener::Launch(const std::string& link, OpenedHandler onOpened) {
  std::string name = program;
  std::string argument = link;
  char* const arguments[] = {name.data(), argument.data(), nullptr};
  pid_t opener = 0;
  if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ); error != 0) {
    Log::Warning("Cannot start {} to open a link: {}", program, std::strerror(error));
    if (onOpened) onOpened(false);
    return;
  }
  // The opener may stay until the mail program closes, so it is waited for on a thread of its own.
  std::thread([opener, onOpened = std::move(onOpened)] {
    const bool opened = WaitForOpener(opener);
    if (onOpened) PostToMainThread([onOpened, opened] { onOpened(opened); });
  }).detach();
}

#else

void SystemLinkOpener::Launch(const std::string& link, OpenedHandler onOpened) {
  const bool opened = SDL_OpenURL(link.c_str()) == 0;
  if (!opened) Log::Warning("Cannot open a link: {}", SDL_GetError());
  if (onOpened) onOpened(opened);
}

#endif

}  // namespace tarvil::inline engine
