/*
 * Turns the recipe files of a folder into models, pictures and sounds, and redoes just those whose
 * inputs, outputs or baking program have changed. BakeFolder reads the ledger of the last run,
 * lists one job per recipe and lets several threads run them. Each job compares a hash of its
 * inputs with the ledger, and bakes and writes its files if they differ. Back on one thread, the
 * results are merged, files that no recipe yields any longer are removed, and the new ledger is
 * written.
 */
#include "art/bakery.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "art/gltf_writer.h"
#include "art/model_builder.h"
#include "art/picture.h"
#include "art/sound.h"

namespace tarvil::art {
namespace {

namespace fs = std::filesystem;

using Bake = std::string (*)(const Value&, RecipeFiles&);

// A recipe is recognised by the end of its name, and its output swaps that suffix for the
// extension: `box.model.yaml` gives `box.glb`.
struct Kind {
  std::string_view suffix;
  std::string_view extension;
  /// None for a drawing, which is rasterised as it stands.
  Bake bake;
};

const std::array<Kind, 4> kKinds{{
    {".model.yaml", ".glb", [](const Value& recipe, RecipeFiles&) { return EncodeGlb(BuildModel(recipe)); }},
    {".picture.yaml", ".png",
     [](const Value& recipe, RecipeFiles& files) { return EncodePng(BuildPicture(recipe, files)); }},
    {".sound.yaml", ".wav", [](const Value& recipe, RecipeFiles&) { return BuildSound(recipe); }},
    {".svg", ".png", nullptr},
}};

/// What one recipe was last baked from and into.
struct Entry {
  // Zero means never baked or failed last time, so the recipe is tried again.
  std::size_t fingerprint = 0;
  std::set<Path> inputs;
  std::set<Path> outputs;
};
using Ledger = std::map<Path, Entry>;

// Each row is a recipe, a role and a value. Paths are streamed in quotes, so names with spaces
// survive the round trip. A missing file gives an empty ledger, and everything is baked.
Ledger ReadLedger(const Path& path) {
  Ledger ledger;
  std::ifstream stream(path);
  Path recipe;
  Path file;
  for (std::string role; stream >> recipe >> role;) {
    if (role == "fingerprint")
      stream >> ledger[recipe].fingerprint;
    else if (stream >> file)
      (role == "input" ? ledger[recipe].inputs : ledger[recipe].outputs).insert(file);
  }
  return ledger;
}

void WriteLedger(const Path& path, const Ledger& ledger) {
  std::ostringstream stream;
  for (const auto& [recipe, entry] : ledger) {
    stream << recipe << " fingerprint " << entry.fingerprint << '\n';
    for (const auto& file : entry.inputs) stream << recipe << " input " << file << '\n';
    for (const auto& file : entry.outputs) stream << recipe << " output " << file << '\n';
  }
  if (ReadFile(path) != stream.str()) ReplaceFile(path, stream.str());
}

/// Covers the tool too, since a new one may bake the same recipes differently.
std::size_t Fingerprint(const std::set<Path>& inputs) {
  // On Linux this path is the running program. It is read once, and the first use is guarded by
  // the language, which matters because several workers come here together.
  static const std::size_t tool = std::hash<std::string>()(ReadFile("/proc/self/exe").value_or(""));
  std::string contents = std::to_string(tool);
  // The zero byte keeps neighbours apart: without it, "ab" and "c" would hash like "a" and "bc".
  // An input that is missing counts as empty.
  for (const auto& input : inputs) contents += ReadFile(input).value_or("") + '\0';
  return std::hash<std::string>()(contents);
}

// The recipe path is relative to the source folder, and `kind` points into the constant table. One
// worker at a time handles a job, so its fields need no lock.
struct Job {
  Path recipe;
  const Kind* kind;
  Entry entry;
  int baked = 0;
  std::string error;
};

class Baker {
 public:
  Baker(Path source, Path output) : source(std::move(source)), output(std::move(output)) {}

  std::vector<Job> FindJobs(const Ledger& ledger) const {
    std::vector<Job> jobs;
    for (const auto& file : fs::recursive_directory_iterator(source)) {
      const Path recipe = file.path().lexically_relative(source);
      const auto kind =
          std::ranges::find_if(kKinds, [&](auto& kind) { return recipe.native().ends_with(kind.suffix); });
      if (kind == kKinds.end()) continue;
      const auto known = ledger.find(recipe);
      jobs.push_back({recipe, &*kind, known == ledger.end() ? Entry() : known->second});
    }
    // Directory order is unspecified; sorting keeps the order of errors the same from run to run.
    std::ranges::sort(jobs, {}, &Job::recipe);
    return jobs;
  }

  // Nothing derived from std::exception may leave this method, since an exception escaping a
  // worker thread would end the program. The error is kept in the job instead, for BakeFolder to
  // report.
  void Run(Job& job) const {
    if (IsFresh(job.entry)) return;
    try {
      RecipeFiles files(source);
      // Everything is baked before the first file is written. If one copy fails, the old files
      // stay, and the entry still lists them, so they are not deleted as leftovers.
      const auto results = BakeAll(job, files);
      job.entry = {Fingerprint(files.Used()), files.Used()};
      for (const auto& [path, bytes] : results) {
        job.entry.outputs.insert(path);
        Write(output / path, bytes);
        ++job.baked;
      }
    } catch (const std::exception& error) {
      // Forgets the match with the inputs, so that the next run tries again even if nothing was
      // edited.
      job.entry.fingerprint = 0;
      job.error = dynamic_cast<const RecipeError*>(&error)
                      ? error.what()
                      : fmt::format("{}: {}", (source / job.recipe).string(), error.what());
    }
  }

 private:
  // A recipe not in the ledger has fingerprint zero and does not match. The outputs are checked
  // too, so a file deleted by hand is baked again.
  bool IsFresh(const Entry& entry) const {
    return entry.fingerprint == Fingerprint(entry.inputs) &&
           std::ranges::all_of(entry.outputs, [&](const Path& path) { return exists(output / path); });
  }

  std::map<Path, std::string> BakeAll(const Job& job, RecipeFiles& files) const {
    const std::string name = job.recipe.filename();
    const std::string stem = name.substr(0, name.size() - job.kind->suffix.size());
    const auto pathOf = [&](const std::string& file) {
      return job.recipe.parent_path() / (file + std::string(job.kind->extension));
    };
    // The drawing is read through `files`, whose list of used files becomes the inputs of the
    // entry.
    if (!job.kind->bake) return {{pathOf(stem), EncodePng(DecodeImage(files.Read(job.recipe), source / job.recipe))}};

    std::map<Path, std::string> results;
    // One recipe may yield several files. A copy without a `file` takes the recipe's own name, so
    // two unnamed copies clash and are refused below.
    for (const auto& copy : files.Open(job.recipe).Copies()) {
      const auto file = copy.Find("file");
      const std::string member = file ? file->Text() : stem;
      if (!IsPlainFileName(member)) copy.Fail(fmt::format("'{}' is not a plain file name", member));
      if (results.contains(pathOf(member))) copy.Fail(fmt::format("two files are named '{}'", member));
      results[pathOf(member)] = job.kind->bake(copy.Seeded(1), files);
    }
    return results;
  }

  /// Unsynced: the ledger is written last, so a file cut short is baked again.
  static void Write(const Path& path, const std::string& bytes) {
    if (ReadFile(path) == bytes) return;
    create_directories(path.parent_path());
    std::ofstream stream(path, std::ios::binary);
    if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
  }

  Path source;
  Path output;
};

// The shared counter hands each index to one worker, so no two touch the same job. The threads
// join when `workers` is destroyed at the end, before `next`, which was declared earlier.
void RunInParallel(const Baker& baker, std::vector<Job>& jobs) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> workers;
  // The hardware count may be reported as zero, and there must be at least one worker.
  for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
    workers.emplace_back([&] {
      for (std::size_t job = next++; job < jobs.size(); job = next++) baker.Run(jobs[job]);
    });
  }
}

}  // namespace

BakeReport BakeFolder(const Path& source, const Path& output) {
  create_directories(output);
  // The folder must exist by now for canonical to succeed. The result has no trailing slash, so
  // `out/` gives `out.ledger` beside the folder, not a file inside it.
  const Path ledgerPath = canonical(output).concat(".ledger");
  const Ledger before = ReadLedger(ledgerPath);
  const Baker baker(source, output);
  auto jobs = baker.FindJobs(before);
  RunInParallel(baker, jobs);

  BakeReport report;
  Ledger after;
  std::set<Path> made;
  for (const auto& job : jobs) {
    report.baked += job.baked;
    // Several recipes can stumble over the same fault; its text is reported once.
    if (!job.error.empty() && !std::ranges::count(report.errors, job.error)) report.errors.push_back(job.error);
    after[job.recipe] = job.entry;
    for (const auto& path : job.entry.outputs) {
      // Jobs are in path order, so the first recipe keeps the claim and the later one gets the
      // error.
      if (made.insert(path).second) continue;
      report.errors.push_back(
          fmt::format("{}:1: another recipe yields {} too", (source / job.recipe).string(), path.string()));
    }
  }
  // Compared with the outputs of all jobs, not of the same recipe, so a file that has moved to
  // another recipe is kept.
  for (const auto& [recipe, entry] : before) {
    for (const auto& path : entry.outputs) {
      if (!made.contains(path)) remove(output / path);
    }
  }
  WriteLedger(ledgerPath, after);
  return report;
}

}  // namespace tarvil::art
