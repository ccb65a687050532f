// A bundle as it comes from the content server: the zip itself, and then its entries as the game reads them, models,
// pictures, documents, templates and scenes. Scenes are loaded and run for a few frames. Past a zip's checks the
// fuzzer cannot go, so an input that is not one is read as entries: "\n=== NAME\n" starts each.

#include <fstream>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_loader.h"
#include "engine/platform/folders.h"
#include "fuzz/fuzz_setup.h"

namespace tarvil::fuzz {
namespace {

constexpr std::string_view kStart = "\n=== ";

class EntriesArchive final : public Archive {
 public:
  explicit EntriesArchive(std::string_view input) {
    size_t at = input.find(kStart);
    while (at != std::string_view::npos) {
      const size_t nameStart = at + kStart.size();
      const size_t nameEnd = input.find('\n', nameStart);
      if (nameEnd == std::string_view::npos) break;
      const size_t next = input.find(kStart, nameEnd);
      std::string name(input.substr(nameStart, nameEnd - nameStart));
      if (!name.empty() && !contents.contains(name)) {
        names.push_back(name);
        contents[name] = input.substr(nameEnd + 1, next == std::string_view::npos ? next : next - nameEnd - 1);
      }
      at = next;
    }
  }

  const std::vector<std::string>& Entries() const override { return names; }
  std::string Read(const std::string& entry) const override {
    const auto found = contents.find(entry);
    if (found == contents.end()) throw FormatError("no entry " + entry);
    return found->second;
  }

 private:
  std::vector<std::string> names;
  std::map<std::string, std::string> contents;
};

void OpenAsZip(std::string_view input) {
  const Path file = Folders::Persistent() / "fuzzed.bundle";
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(input.data(), static_cast<std::streamsize>(input.size()));
  if (const Handle<Bundle> bundle = Bundle::Open(file)) {
    for (const std::string& entry : bundle->GetArchive().Entries()) static_cast<void>(bundle->Load<Asset>(entry));
    bundle->Unload();
  }
}

void ReadEntries(World& world, std::string_view input) {
  const Handle<Bundle> bundle = AssetLibrary::Get().AddBundle("fuzzed", std::make_shared<EntriesArchive>(input));
  const Handle<Scene> stage = world.AddScene("Stage");
  world.FinishLoading(stage);
  world.SetActiveScene(stage);
  for (const std::string& entry : bundle->GetArchive().Entries()) {
    static_cast<void>(bundle->Load<Asset>(entry));
    if (const Handle<SceneObject> root = bundle->LoadTemplate(entry)) static_cast<void>(Instantiate(root));
  }
  world.Step(1.0f / 60);
  for (const String& path : bundle->ScenePaths()) {
    if (const Handle<Scene> scene = SceneLoader::Load(EntryStem(path), LoadMode::Additive)) {
      for (int frame = 0; frame < 3; ++frame) world.Step(1.0f / 60);
      world.UnloadScene(scene);
    }
  }
  world.UnloadScene(stage);
  world.Step(1.0f / 60);
  bundle->Unload();
}

}  // namespace
}  // namespace tarvil::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tarvil::fuzz;
  tarvil::World& world = Setup();
  const std::string_view input = TextOf(data, size);
  if (input.starts_with("PK")) {
    OpenAsZip(input);
  } else {
    ReadEntries(world, input);
  }
  return 0;
}
