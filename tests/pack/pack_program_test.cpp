#include <gtest/gtest.h>

#include "engine/platform/folders.h"
#include "support/temp_folder.h"

namespace tarvil::pack {
namespace {

namespace fs = std::filesystem;

/// The packer as the build runs it, on a source folder of one scene, with a list of the code that packs.
class PackProgram : public testing::Test {
 protected:
  PackProgram() {
    fs::create_directories(work / "sources");
    ReplaceFile(work / "sources" / "Room.scene.yaml", "- name: Room\n");
    ReplaceFile(work / "code.o", "");
    ReplaceFile(work / "code.txt", (work / "code.o").string() + "\n");
  }

  /// When the output was last written, after a run that must succeed.
  fs::file_time_type Pack() {
    const std::string command =
        fmt::format("'{}' --source '{}' --out '{}' --code '{}'", (ProgramFolder() / "tarvil-pack").string(),
                    (work / "sources").string(), (work / "out").string(), (work / "code.txt").string());
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return fs::last_write_time(work / "out" / "data" / ".stamp");
  }

  static void Later(const Path& file) {
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));
  }

  TempFolder work;
};

TEST_F(PackProgram, PacksAgainOnlyWhenASourceOrTheCodeThatPacksHasChanged) {
  const auto first = Pack();
  EXPECT_EQ(Pack(), first) << "nothing changed";

  Later(work / "code.o");
  const auto afterCode = Pack();
  EXPECT_NE(afterCode, first) << "the code that packs changed";

  Later(work / "sources" / "Room.scene.yaml");
  EXPECT_NE(Pack(), afterCode) << "a source changed";
}

}  // namespace
}  // namespace tarvil::pack
