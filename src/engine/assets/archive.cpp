/*
 * Reads zip files through libzip, and takes entry names apart. Opening an archive checks the sizes
 * first and then unpacks each entry once, so damage shows up there rather than in the middle of a
 * game. Later reads share one handle under a mutex, while a stream opens a second handle and needs
 * the mutex only while it is made. Failures surface as `FormatError`.
 */
#include "engine/assets/archive.h"

#include <mutex>

#include <zip.h>

#include "engine/base/core/errors.h"

namespace tarvil::inline engine {
namespace {

// Both byte limits, 64 MiB for an entry and 512 MiB for all together, count unpacked sizes.
constexpr zip_uint64_t kMaxEntryBytes = 64 << 20;
constexpr zip_uint64_t kMaxTotalBytes = 512 << 20;
constexpr zip_int64_t kMaxEntries = 20'000;

using ZipHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using ZipFile = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

zip_t* OpenZip(const Path& file, int flags) {
  int code = 0;
  if (zip_t* zip = zip_open(file.c_str(), flags, &code)) return zip;
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // The text from `zip_error_strerror` belongs to `error`, so it may be released only after the
  // exception has been built.
  const ScopeGuard release([&] { zip_error_fini(&error); });
  throw FormatError(zip_error_strerror(&error));
}

/// An entry of a zip file through a handle of its own on the file, so that it never waits for the archive's readers.
class ZipEntryStream final : public EntryStream {
 public:
  /// `checked` is the entry as the archive found it; the file must still hold that.
  ZipEntryStream(const Path& path, const zip_stat_t& checked) : zip(OpenZip(path, ZIP_RDONLY), zip_discard) {
    zip_stat_t status;
    // Looks the entry up by name again, because the file on the disk may have been replaced since
    // and the old index may mean another entry.
    const zip_int64_t found = zip_name_locate(zip.get(), checked.name, 0);
    if (found < 0 || zip_stat_index(zip.get(), found, 0, &status) != 0 || status.size != checked.size ||
        status.crc != checked.crc) {
      throw FormatError(fmt::format("{} has changed since it was checked", checked.name));
    }
    // Kept as a string of its own, as `checked.name` points into the memory of the archive's
    // handle.
    name = checked.name;
    index = static_cast<zip_uint64_t>(found);
    Rewind();
  }

  size_t Read(std::span<char> out) override {
    size_t count = 0;
    // One `zip_fread` may give less than was asked for, and a short count from here has to mean
    // the end.
    while (count < out.size()) {
      // The checksum is compared when a read meets the end.
      const zip_int64_t got = zip_fread(file.get(), out.data() + count, out.size() - count);
      if (got < 0) throw FormatError(fmt::format("{} is damaged", name));
      if (got == 0) break;
      count += static_cast<size_t>(got);
    }
    return count;
  }

  void Rewind() override {
    // Opening the entry anew starts at its first byte. The constructor uses this for the first
    // opening as well.
    file.reset(zip_fopen_index(zip.get(), index, 0));
    if (!file) throw FormatError(fmt::format("{} is damaged", name));
  }

 private:
  // Declared before `file`, since members are destroyed in reverse and the entry should close
  // before its archive goes.
  ZipHandle zip;
  ZipFile file{nullptr, zip_fclose};
  std::string name;
  zip_uint64_t index = 0;
};

class ZipArchive final : public Archive {
 public:
  explicit ZipArchive(const Path& file) : path(file), zip(OpenZip(file, ZIP_RDONLY | ZIP_CHECKCONS), zip_discard) {
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count > kMaxEntries) throw FormatError("it holds too many files");

    zip_uint64_t total = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
      const zip_stat_t status = Status(index);
      total += status.size;
      // A size big enough to make `total` wrap around already fails the first test.
      if (status.size > kMaxEntryBytes || total > kMaxTotalBytes) throw FormatError("it is too large");
      entries.emplace_back(status.name);
    }
    // A second pass, so that nothing is unpacked before all the sizes have been accepted. The
    // bytes are thrown away; only the check counts. No lock is needed, as no other thread can have
    // the archive yet.
    for (zip_int64_t index = 0; index < count; ++index) ReadAt(index);
  }

  const std::vector<std::string>& Entries() const override { return entries; }
  std::string Read(const std::string& entry) const override {
    const std::scoped_lock lock(mutex);
    // An unknown name gives a negative index, which `Status` turns into a `FormatError`.
    return ReadAt(zip_name_locate(zip.get(), entry.c_str(), 0));
  }
  std::string ReadStart(const std::string& entry, size_t count) const override {
    const std::scoped_lock lock(mutex);
    const zip_stat_t status = Status(zip_name_locate(zip.get(), entry.c_str(), 0));
    const ZipFile file(zip_fopen_index(zip.get(), status.index, 0), zip_fclose);
    // Asking for 16 bytes of an entry of 10 gives 10. Only these bytes are unpacked.
    std::string bytes(std::min<zip_uint64_t>(count, status.size), '\0');
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) {
      throw FormatError(fmt::format("{} is damaged", status.name));
    }
    return bytes;
  }
  std::unique_ptr<EntryStream> Stream(const std::string& entry) const override {
    // Held until the stream is made, because the status it receives points into the shared handle.
    const std::scoped_lock lock(mutex);
    return std::make_unique<ZipEntryStream>(path, Status(zip_name_locate(zip.get(), entry.c_str(), 0)));
  }
  // The mutex covers each use of the shared handle, and `entries` does not change after
  // construction.
  bool IsReadableFromAnyThread() const override { return true; }

 private:
  zip_stat_t Status(zip_int64_t index) const {
    zip_stat_t status;
    if (index < 0 || zip_stat_index(zip.get(), index, 0, &status) != 0) throw FormatError(zip_strerror(zip.get()));
    return status;
  }

  // The caller holds the mutex, except in the constructor.
  std::string ReadAt(zip_int64_t index) const {
    const zip_stat_t status = Status(index);
    const ZipFile file(zip_fopen_index(zip.get(), index, 0), zip_fclose);
    std::string bytes(status.size, '\0');
    // Reading one byte more has to give 0. It gives -1 for a wrong checksum and 1 for an entry
    // longer than its stated size.
    char beyond = 0;
    // The checksum is compared only when a read meets the end.
    const bool isWhole = file && zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
                         zip_fread(file.get(), &beyond, 1) == 0;
    if (!isWhole) throw FormatError(fmt::format("{} is damaged", status.name));
    return bytes;
  }

  Path path;
  ZipHandle zip;
  std::vector<std::string> entries;
  /// The library's archive is one reader at a time.
  mutable std::mutex mutex;
};

}  // namespace

std::shared_ptr<Archive> Archive::Open(const Path& file) { return std::make_shared<ZipArchive>(file); }

size_t BytesStream::Read(std::span<char> out) {
  // `at` never passes the size, so the subtraction cannot wrap. At the end the count is 0.
  const size_t count = std::min(out.size(), bytes.size() - at);
  std::copy_n(bytes.begin() + static_cast<ptrdiff_t>(at), count, out.begin());
  at += count;
  return count;
}

// Read whole when the stream is made, for an archive that cannot do better.
std::unique_ptr<EntryStream> Archive::Stream(const std::string& entry) const {
  return std::make_unique<BytesStream>(Read(entry));
}

// Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0: the whole name.
std::string_view EntryFileName(std::string_view entry) { return entry.substr(entry.rfind('/') + 1); }

std::string_view EntryExtension(std::string_view entry) {
  // Looks for the dot in the file name only, so "v1.2/readme" has no extension. Without a dot, the
  // `min` turns `npos` into the name's size and the result is empty.
  const std::string_view name = EntryFileName(entry);
  return name.substr(std::min(name.rfind('.'), name.size()));
}

std::string_view EntryWithoutExtension(std::string_view entry) {
  return entry.substr(0, entry.size() - EntryExtension(entry).size());
}

std::string_view EntryStem(std::string_view entry) { return EntryFileName(EntryWithoutExtension(entry)); }

}  // namespace tarvil::inline engine
