#pragma once

#include <span>
#include <string>
#include <variant>

#include "engine/base/data/files.h"

namespace tarvil::app {

/// What the command line says.
struct LaunchOptions {
  /// The program has said all there is to say, and should end with this status.
  struct Exit {
    int status = 0;
  };

  /// `arguments` begin with the program's name. Prints the help, the version, or one line on what is wrong.
  static std::variant<LaunchOptions, Exit> Parse(std::span<const char* const> arguments);

  /// "HOST:PORT", in place of the built-in default domain; empty to keep that.
  std::string server;
  /// Empty for the user's data folder.
  Path dataDir;
  int width = 1280;
  int height = 720;
  std::string scene = "Start";
  bool headless = false;
};

}  // namespace tarvil::app
