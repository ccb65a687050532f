/*
 * Drives the program from standard input: a frame takes at most one line, runs it through the
 * driver and prints the reply. The reader keeps what it has read in a buffer, and the loop ends
 * when a frame says stop or the input is spent.
 */
#include <poll.h>
#include <unistd.h>

#include "app/launch.h"
#include "drive/commands.h"

namespace tarvil::drive {
namespace {

/// Reads standard input without ever holding up a frame.
class LineReader {
 public:
  std::optional<std::string> Next() {
    if (!ended && unread.find('\n') == std::string::npos) ReadWhatIsThere();
    const size_t end = unread.find('\n');
    if (end == std::string::npos) return std::nullopt;
    std::string line = unread.substr(0, end);
    unread.erase(0, end + 1);
    return line;
  }

  bool IsSpent() const { return ended && unread.empty(); }

 private:
  static constexpr size_t kChunk = 4096;

  void ReadWhatIsThere() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    // A zero timeout returns at once, so a frame with no input goes on.
    if (poll(&input, 1, 0) <= 0) return;
    std::array<char, kChunk> chunk;
    const ssize_t count = read(STDIN_FILENO, chunk.data(), chunk.size());
    if (count > 0) unread.append(chunk.data(), count);
    ended = count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN);
    // Gives a last line without a newline its end, so that Next still returns it.
    if (ended && !unread.empty()) unread += '\n';
  }

  std::string unread;
  bool ended = false;
};

void Serve(Application& application) {
  Driver driver(application);
  LineReader input;
  while (application.RunFrame() && !input.IsSpent()) {
    const std::optional<std::string> line = input.Next();
    if (!line) continue;
    std::puts(Execute(driver, *line).c_str());
    // Without this a piped reply would wait in the buffer.
    std::fflush(stdout);
  }
}

}  // namespace
}  // namespace tarvil::drive

int main(int argc, char** argv) { return tarvil::app::RunProgram({argv, argv + argc}, true, tarvil::drive::Serve); }
