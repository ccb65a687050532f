/*
 * Runs the packer from the command line in one of three modes: write the component reference,
 * check how components are wired, or check and pack the sources. The options exclude one another,
 * so main can choose the mode by which path is filled. Each mode makes a World before it deals
 * with components and returns the exit code, 0 or 1; exceptions end in main, which prints them and
 * returns 1. Packing is skipped when a stamp of its inputs equals the last one.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/base/data/md5.h"
#include "engine/base/text/text.h"
#include "engine/platform/folders.h"
#include "engine/scene/world.h"
#include "pack/component_reference.h"
#include "pack/packer.h"
#include "pack/wiring.h"

namespace tarvil::pack {
namespace {

/// Changes with any source, and with what packing reads of this program: the registry that the sources are checked
/// against, and the code that packs them, whose object files the build lists in `codeList`. Without a list, any new
/// build of the program packs again. So a change to a game's class that leaves the registry as it was packs nothing.
std::string StampOf(const std::vector<Path>& roots, const Path& codeList) {
  Md5 sum;
  const auto add = [&](const Path& file) {
    // Path and modification time stand for a file's contents, so touching a file is enough to pack
    // again. Asking for the time of a file that is gone throws and ends the run.
    sum.Add(fmt::format("{} {}\n", file.string(), std::filesystem::last_write_time(file).time_since_epoch().count()));
  };
  if (codeList.empty()) {
    add(ProgramFolder() / "tarvil-pack");
  } else {
    const std::optional<std::string> listed = ReadFile(codeList);
    if (!listed) throw std::runtime_error(fmt::format("{} cannot be read", codeList.string()));
    for (const std::string& line : Split(*listed, '\n')) {
      if (!line.empty()) add(line);
    }
  }
  // The outline covers types and signatures, the reference the values that components start with;
  // a change in either gives another stamp.
  sum.Add(RegistryOutline());
  sum.Add(ComponentReference());
  const SourceTree sources(roots);
  for (const auto& [name, file] : sources.Files()) add(file);
  return sum.Finish();
}

int Pack(const std::vector<Path>& roots, const Path& output, const Path& codeList) {
  // Neither the last run's output nor the developer's saved game has a say in the check.
  const Path scratch = output / ".pack";
  Folders::SetPackaged(scratch);
  Folders::SetPersistent(scratch);
  World world;

  const Path stampFile = output / "data" / ".stamp";
  const std::string stamp = StampOf(roots, codeList);
  // Without a stamp file the read gives no value, which equals no stamp, so a first run goes on to
  // pack.
  if (ReadFile(stampFile) == stamp) return 0;

  Packer packer(roots);
  for (const std::string& error : packer.Errors()) fmt::print(stderr, "{}\n", error);
  // The old stamp is left as it was, so the next run checks again and repeats the messages.
  if (!packer.Errors().empty()) return 1;
  packer.Write(output);
  // Comes last: a run that throws while writing leaves no new stamp, and the next one packs again.
  ReplaceFile(stampFile, stamp);
  return 0;
}

int WriteReference(const Path& file) {
  const World world;
  ReplaceFile(file, ComponentReference());
  return 0;
}

int CheckWiring(const std::vector<Path>& roots, const Path& codeFolder, const Path& leftOutList) {
  const World world;
  const Wiring wiring(RegisteredComponents(), roots, codeFolder);
  const std::vector<std::string> faults = wiring.Faults(leftOutList);
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  return faults.empty() ? 0 : 1;
}

}  // namespace
}  // namespace tarvil::pack

int main(int argc, char** argv) {
  std::vector<tarvil::Path> roots;
  tarvil::Path output;
  tarvil::Path reference;
  tarvil::Path codeList;
  tarvil::Path gameCode;
  tarvil::Path leftOut;
  CLI::App options("Checks Tarvil's assets and packs them.", "tarvil-pack");
  auto* source = options.add_option("--source", roots, "A folder of sources; several are seen as one");
  auto* out = options.add_option("--out", output, "Where data/ and server-content/ go");
  auto* code = options.add_option("--code", codeList,
                                  "A file that lists, one to a line, the object files of the code that packs; the "
                                  "sources are packed again when one of them changes");
  auto* components = options.add_option("--reference", reference,
                                        "Only writes this Markdown file: every component that scenes can name, with "
                                        "its fields, their types and defaults");
  components->excludes(source)->excludes(out)->excludes(code);
  auto* wiring = options.add_option("--left-out", leftOut,
                                    "Only checks that every component is placed by a game scene of the sources, or "
                                    "made by the game's code, or else named in this list with the reason why not");
  auto* game = options.add_option("--game-code", gameCode, "The game's sources, for --left-out")->needs(wiring);
  // The check needs the sources and the game's code together; the options of the other modes are
  // refused with it.
  wiring->needs(source)->needs(game)->excludes(out)->excludes(code)->excludes(components);
  // Returns from main by itself after `--help` or an option error.
  CLI11_PARSE(options, argc, argv);

  try {
    if (!reference.empty()) return tarvil::pack::WriteReference(reference);
    if (!leftOut.empty()) return tarvil::pack::CheckWiring(roots, gameCode, leftOut);
    // Checked by hand, since `--reference` runs without either option and `--left-out` without
    // `--out`.
    if (roots.empty() || output.empty()) {
      fmt::print(stderr, "tarvil-pack: --source and --out are needed, or else --reference\n");
      return 1;
    }
    return tarvil::pack::Pack(roots, output, codeList);
  } catch (const std::exception& error) {
    fmt::print(stderr, "tarvil-pack: {}\n", error.what());
    return 1;
  }
}
