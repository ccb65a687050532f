#include "engine/assets/archive.h"

#include <mutex>

#include <zip.h>

#include "engine/base/core/errors.h"

namespace tarvil::inline engine {
namespace {

constexpr zip_uint64_t kMaxEntryBytes = 64 << 20;
constexpr zip_uint64_t kMaxTotalBytes = 512 << 20;
constexpr zip_int64_t kMaxEntries = 20'000;

class ZipArchive final : public Archive {
 public:
  explicit ZipArchive(const Path& file) : zip(OpenZip(file), zip_discard) {
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count > kMaxEntries) throw FormatError("it holds too many files");

    zip_uint64_t total = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
      const zip_stat_t status = Status(index);
      total += status.size;
      if (status.size > kMaxEntryBytes || total > kMaxTotalBytes) throw FormatError("it is too large");
      entries.emplace_back(status.name);
    }
    for (zip_int64_t index = 0; index < count; ++index) ReadAt(index);
  }

  const std::vector<std::string>& Entries() const override { return entries; }
  std::string Read(const std::string& entry) const override {
    const std::scoped_lock lock(mutex);
    return ReadAt(zip_name_locate(zip.get(), entry.c_str(), 0));
  }
  std::string ReadStart(const std::string& entry, size_t count) const override {
    const std::scoped_lock lock(mutex);
    const zip_stat_t status = Status(zip_name_locate(zip.get(), entry.c_str(), 0));
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip.get(), status.index, 0),
                                                                  zip_fclose);
    std::string bytes(std::min<zip_uint64_t>(count, status.size), '\0');
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) {
      throw FormatError(fmt::format("{} is damaged", status.name));
    }
    return bytes;
  }
  bool IsReadableFromAnyThread() const override { return true; }

 private:
  static zip_t* OpenZip(const Path& file) {
    int code = 0;
    if (zip_t* zip = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code)) return zip;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const ScopeGuard release([&] { zip_error_fini(&error); });
    throw FormatError(zip_error_strerror(&error));
  }

  zip_stat_t Status(zip_int64_t index) const {
    zip_stat_t status;
    if (index < 0 || zip_stat_index(zip.get(), index, 0, &status) != 0) throw FormatError(zip_strerror(zip.get()));
    return status;
  }

  std::string ReadAt(zip_int64_t index) const {
    const zip_stat_t status = Status(index);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip.get(), index, 0), zip_fclose);
    std::string bytes(status.size, '\0');
    char beyond = 0;
    // The checksum is compared only when a read meets the end.
    const bool isWhole = file && zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
                         zip_fread(file.get(), &beyond, 1) == 0;
    if (!isWhole) throw FormatError(fmt::format("{} is damaged", status.name));
    return bytes;
  }

  std::unique_ptr<zip_t, decltype(&zip_discard)> zip;
  std::vector<std::string> entries;
  /// The library's archive is one reader at a time.
  mutable std::mutex mutex;
};

}  // namespace

std::shared_ptr<Archive> Archive::Open(const Path& file) { return std::make_shared<ZipArchive>(file); }

std::string_view EntryFileName(std::string_view entry) { return entry.substr(entry.rfind('/') + 1); }

std::string_view EntryExtension(std::string_view entry) {
  const std::string_view name = EntryFileName(entry);
  return name.substr(std::min(name.rfind('.'), name.size()));
}

std::string_view EntryWithoutExtension(std::string_view entry) {
  return entry.substr(0, entry.size() - EntryExtension(entry).size());
}

std::string_view EntryStem(std::string_view entry) { return EntryFileName(EntryWithoutExtension(entry)); }

}  // namespace tarvil::inline engine
