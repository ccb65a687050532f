/*
 * Runs the packing job: the constructor gathers the sources into packages and then loads the
 * packed entries as a check, and Write puts the result on disk. Blaming wraps the work on one file
 * and turns what it throws into a line of `errors`, so a single run can report mistakes in many
 * files. Checking starts only when gathering left no errors, since it relies on the terms and
 * scene names collected there.
 */
#include "pack/packer.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_reader.h"
#include "engine/assets/terms.h"
#include "engine/render/bitmap.h"
#include "pack/bundle_plan.h"
#include "pack/composer.h"

namespace tarvil::pack {
namespace {

constexpr std::string_view kBundlesFolder = "bundles/";
constexpr std::string_view kServerFolder = "server/";
constexpr std::string_view kYaml = ".yaml";
const std::string kPlanFile = "bundles/bundles.yaml";

}  // namespace

// An error without an origin is put on the first line of `file`. An origin may also lie in another
// file that this one draws on; then the place names that file and the suffix names this one.
void Packer::Blaming(const std::string& file, const auto& work) {
  const auto report = [&](uint32_t origin, const char* what) {
    const std::string place = sources.Locate(origin != 0 ? origin : sources.StartOf(file).origin);
    const bool isElsewhere = !place.starts_with(sources.Files().at(file).string());
    errors.insert(fmt::format("{}: {}{}", place, what, isElsewhere ? " (used by " + file + ")" : ""));
  };
  try {
    work();
  } catch (const DocumentError& error) {
    report(error.origin, error.what());
  } catch (const std::exception& error) {
    report(0, error.what());
  }
}

Packer::Packer(const std::vector<Path>& roots) : sources(roots) {
  try {
    // Blaming handles the errors of single files, so what is caught here comes from outside them,
    // as from building the Composer.
    Gather();
  } catch (const DocumentError& error) {
    errors.insert(fmt::format("{}: {}", sources.Locate(error.origin), error.what()));
  }
  // A file that could not be composed would only show up again as missing.
  if (errors.empty()) Check();
}

void Packer::Gather() {
  Composer composer(sources);
  for (const auto& [file, path] : sources.Files()) Blaming(file, [&] { Add(composer, file); });

  // Built after the loop, when `terms` holds the terms of all files.
  Json::Object table;
  for (const auto& [term, texts] : terms) table.push_back({term, texts});
  resources->Add(std::string(Terms::kPackedFile), "", Json(std::move(table)));
}

void Packer::Add(Composer& composer, const std::string& file) {
  // The theme and the plan get no entries, and Write copies the server files as they are.
  if (file == "theme.yaml" || file == kPlanFile || file.starts_with(kServerFolder)) return;
  if (!file.ends_with(kYaml)) return PackageFor(file).Add(file, file, sources.Bytes(file));

  const std::string entry = file.substr(0, file.size() - kYaml.size());
  if (entry.ends_with(".terms")) {
    AddTerms(file);
  } else if (entry.ends_with(".asset")) {
    PackageFor(file).Add(entry, file, composer.ComposeDataAsset(file));
  } else if (entry.ends_with(".scene")) {
    // One set serves all packages, so a scene name must be unique across the resources and every
    // bundle.
    if (!sceneNames.emplace(EntryStem(entry)).second) throw FormatError("there is another scene of this name");
    PackageFor(file).Add(entry, file, composer.ComposeScene(file));
  } else if (!sources.Document(file).Has("params")) {
    // A file with `params` gets no entry of its own. Any other, such as "props/door.yaml", becomes
    // "props/door.template".
    PackageFor(file).Add(entry + ".template", file, composer.ComposeTemplate(file));
  }
}

void Packer::AddTerms(const std::string& file) {
  const auto add = [&](const std::string& term, const Json& texts) {
    if (texts.Items().size() != Terms::kLanguages.size() || !std::ranges::all_of(texts.Items(), &Json::IsText)) {
      throw DocumentError(texts, "expected [English, Russian]; quote a text that has a comma or is a number");
    }
    // A term may be given more than once as long as its texts agree.
    const auto [known, isNew] = terms.try_emplace(term, texts);
    if (!isNew && known->second != texts) {
      throw DocumentError(texts, fmt::format("{} has other texts at {}", term, sources.Locate(known->second.origin)));
    }
  };
  for (const auto& [category, entries] : sources.Document(file).Members()) {
    // What is not a map is a term by itself. Inside a map the category goes first, so `play` under
    // `menu` becomes "menu/play".
    if (!entries.IsObject()) add(category, entries);
    for (const auto& [name, texts] : entries.Members()) add(category + "/" + name, texts);
  }
}

Package& Packer::PackageFor(const std::string& file) {
  if (!file.starts_with(kBundlesFolder)) return *resources;
  // For "bundles/city/props/a.png" the name starts at 8 and the next '/' is at 12, which gives
  // "city".
  const std::string name =
      file.substr(kBundlesFolder.size(), file.find('/', kBundlesFolder.size()) - kBundlesFolder.size());
  auto& bundle = bundles[name];
  if (bundle) return *bundle;

  // The slot is filled before the plan is read, so an unlisted bundle is reported for its first
  // file only; later files find the package and return early.
  bundle = std::make_shared<Package>();
  if (!sources.Has(kPlanFile) || !BundlePlan::Read(sources.Document(kPlanFile)).Has(name)) {
    throw FormatError(fmt::format("{} does not list the bundle {}", kPlanFile, name));
  }
  return *bundle;
}

void Packer::Check() {
  AssetLibrary& library = AssetLibrary::Get();
  library.checkTerm = [this](const Json& at, std::string_view term) {
    if (!terms.contains(std::string(term))) throw DocumentError(at, fmt::format("there is no term {}", term));
  };
  library.checkSceneName = [this](const Json& at, std::string_view name) {
    if (!name.empty() && !sceneNames.contains(name)) throw DocumentError(at, fmt::format("there is no scene {}", name));
  };
  // The library outlives this call and the checks capture `this`, so they must be removed however
  // the function ends.
  const ScopeGuard stopChecking([&] {
    library.checkTerm = nullptr;
    library.checkSceneName = nullptr;
  });

  // One bundle at a time, so that nothing passes by leaning on a bundle that may not be open.
  library.SetResources(resources);
  CheckEntries(*resources);
  for (const auto& [name, package] : bundles) {
    const Handle<Bundle> bundle = library.AddBundle(name, package);
    CheckEntries(*package);
    bundle->Unload();
  }
}

void Packer::CheckEntries(const Package& package) {
  for (const std::string& entry : package.Entries()) {
    Blaming(package.SourceOf(entry), [&] {
      const std::string_view extension = EntryExtension(entry);
      // The document comes straight from memory with its origins, so a mistake is reported at its
      // source line.
      if (extension == ".scene") SceneReader().ReadObjects(package.ReadDocument(entry));
      // The game reads a packaged picture's pixels only when it first draws it, so they are checked here.
      if (extension == ".png" || extension == ".jpg") Bitmap::Decode(package.Read(entry));
      AssetLibrary::Get().Load(entry, TypeOf<Asset>());
    });
  }
}

// Does not look at `errors`; a caller reads Errors() first.
void Packer::Write(const Path& folder) {
  const Path packaged = folder / "data";
  const Path served = folder / "server-content";
  resources->Write(packaged / AssetLibrary::kResourcesFile);
  if (sources.Has(kPlanFile)) BundlePlan::Read(sources.Document(kPlanFile)).Write(bundles, packaged, served);
  for (const auto& [file, path] : sources.Files()) {
    if (file.starts_with(kServerFolder))
      WriteIfChanged(served / file.substr(kServerFolder.size()), sources.Bytes(file));
  }
}

}  // namespace tarvil::pack
