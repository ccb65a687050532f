#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace tarvil {

/// A program that a test talks to in lines, killed when this ends. It also dies with the thread that started it, so a
/// test that crashes leaves nothing behind.
class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> command);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  /// Lost when the program has ended.
  void WriteLine(std::string_view line) const;
  /// Blocks. Empty when the program has ended.
  std::string ReadLine() const;

 private:
  pid_t process = 0;
  /// The other end is its standard input and output.
  int channel = -1;
};

}  // namespace tarvil
