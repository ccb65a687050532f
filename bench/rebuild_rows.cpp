#include "bench/rebuild_rows.h"

#include <fmt/format.h>

#include "engine/base/data/files.h"
#include "support/temp_folder.h"

namespace tarvil::bench {
namespace {

namespace fs = std::filesystem;

/// What is changed: the rating screen's code, and its scene.
constexpr std::string_view kScreenSource = "src/metagame/rating/rating_main.cpp";
constexpr std::string_view kSceneFile = "assets/metagame/rating/Rating.scene.yaml";

/// The project's files without its build folders and history, so that the builds here touch nothing of the
/// developer's.
void CopyProject(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const std::string name = entry.path().filename().string();
    if (name == "build" || name.starts_with(".")) continue;
    fs::copy(entry.path(), to / name, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  }
}

/// Runs a shell command without the compiler cache; returns its seconds, or NaN when it failed.
double Timed(const std::string& command) {
  const auto start = std::chrono::steady_clock::now();
  const int status = std::system(fmt::format("CCACHE_DISABLE=1 {} >/dev/null", command).c_str());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return status == 0 ? seconds : std::nan("");
}

/// A change that the compiler or the packer must read, and that changes nothing they make of it.
void Change(const fs::path& file, std::string_view comment) {
  std::string text = ReadFile(file).value_or("");
  text += comment;
  ReplaceFile(file, text);
}

}  // namespace

void AddRebuildRows(Table& table, const fs::path& projectFolder) {
  const TempFolder work;
  const fs::path project = work / "project", build = work / "build";
  CopyProject(projectFolder, project);

  const double configure =
      Timed(fmt::format("cmake -S '{}' -B '{}' --preset release", project.string(), build.string()));
  const unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  const std::string make = fmt::format("cmake --build '{}' -j {}", build.string(), jobs);
  const double cold = std::isnan(configure) ? configure : Timed(make);
  fmt::print("  a cold build of the optimised preset, {} jobs, no compiler cache: {:.0f} s\n", jobs, cold);

  Change(project / kScreenSource, "// changed\n");
  const double screen = Timed(make);
  Change(project / kSceneFile, "# changed\n");
  const double scene = Timed(make);

  constexpr double kShare = 0.03;
  const auto row = [&](std::string name, double seconds, std::string_view what) {
    table.Add({.name = std::move(name),
               .figure = seconds,
               .floor = cold,
               .unit = "s",
               .limit = kShare * cold,
               .target = "<= 3% of the floor",
               .note = fmt::format("{}; the floor is a cold build", what)});
  };
  row("rebuild after a change to one screen's source", screen, kScreenSource);
  row("rebuild after a change to one scene file", scene, kSceneFile);
}

}  // namespace tarvil::bench
