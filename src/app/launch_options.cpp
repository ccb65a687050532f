/*
 * Reads the command line into launch options, or prints what there is to say and gives an exit
 * status instead. The parser is bound to the fields of one local object and fills them while it
 * parses; the checks of the server and the size run in that same call, so their failures reach the
 * same handlers as an unknown option.
 */
#include "app/launch_options.h"

#include <CLI/CLI.hpp>

#include "engine/base/text/numbers.h"
#include "engine/platform/device.h"

namespace tarvil::app {
namespace {

constexpr int kUsageError = 2;
constexpr int kLongestSide = 8192;
constexpr int kLastPort = 65535;

/// 0 unless the text is a number from 1 to `most`.
int NumberUpTo(std::string_view text, int most) {
  const int number = ParseInt(text).value_or(0);
  return number > 0 && number <= most ? number : 0;
}

void ReadSize(std::string_view size, LaunchOptions& options) {
  // "1280x720" splits at index 4 into 1280 and 720. Without an "x" the whole text is read as the
  // width and the height becomes 0, which is refused below, as is "9000x720", whose width is over
  // the longest side.
  const size_t cross = size.find('x');
  options.width = NumberUpTo(size.substr(0, cross), kLongestSide);
  options.height = cross == std::string_view::npos ? 0 : NumberUpTo(size.substr(cross + 1), kLongestSide);
  if (options.width == 0 || options.height == 0) throw CLI::ValidationError("--size", "expected WxH, such as 1280x720");
}

std::string FaultOfServer(const std::string& server) {
  // The last colon splits host from port: "localhost:8470" gives port 8470, while ":8470" has no
  // host and fails. An empty result tells the parser that the value is good.
  const size_t colon = server.rfind(':');
  const bool isSound = colon != std::string::npos && colon > 0 && NumberUpTo(server.substr(colon + 1), kLastPort) != 0;
  return isSound ? "" : "expected HOST:PORT, such as localhost:8470";
}

}  // namespace

std::variant<LaunchOptions, LaunchOptions::Exit> LaunchOptions::Parse(std::span<const char* const> arguments) {
  LaunchOptions options;
  const std::string program = Path(arguments.front()).filename();
  CLI::App parser("Tarvil, an online sniper game.", program);
  parser.set_version_flag("--version", "Tarvil " + Device::Current().applicationVersion);
  parser.add_option("--server", options.server, "Server to play on, in place of the default one")
      ->type_name("HOST:PORT")
      ->check(FaultOfServer);
  parser.add_option("--data-dir", options.dataDir, "Folder of the saved game and the downloads")->type_name("DIR");
  const auto readSize = [&](const std::string& size) { ReadSize(size, options); };
  parser.add_option_function<std::string>("--size", readSize, "Size of the window")->type_name("WxH");
  parser.add_option("--scene", options.scene, "Scene to start in")->type_name("NAME");

  try {
    parser.parse(static_cast<int>(arguments.size()), arguments.data());
    // Options that were not given keep the defaults of the struct.
    return options;
  } catch (const CLI::Success& answered) {
    // Help and version arrive as exceptions too. `Success` derives from `ParseError`, so this
    // handler must stay first, or `--help` would end as a usage error.
    return Exit{parser.exit(answered)};
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", program, error.what());
    return Exit{kUsageError};
  }
}

}  // namespace tarvil::app
