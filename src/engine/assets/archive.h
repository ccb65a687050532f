#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/data/files.h"
#include "engine/base/data/json.h"

namespace tarvil::inline engine {

/// An entry's bytes in order, a piece at a time, read apart from the archive's other readers: one thread may read
/// it while others read the archive.
class EntryStream {
 public:
  virtual ~EntryStream() = default;
  /// Fills `out` from where the last read ended. Returns how many bytes it wrote, fewer than asked for only at the
  /// end. Throws `FormatError` for damage.
  virtual size_t Read(std::span<char> out) = 0;
  /// Back to the first byte.
  virtual void Rewind() = 0;
};

/// Bytes in memory, read as a stream.
class BytesStream final : public EntryStream {
 public:
  explicit BytesStream(std::string bytes) : bytes(std::move(bytes)) {}

  size_t Read(std::span<char> out) override;
  void Rewind() override { at = 0; }

 private:
  std::string bytes;
  size_t at = 0;
};

/// Named files: the game's packed resources, or a bundle. Names are looked up, never used as paths on the disk.
class Archive {
 public:
  virtual ~Archive() = default;

  /// Opens a zip file and checks all of it. Throws `FormatError` for one that is missing, cut, corrupt or oversized.
  static std::shared_ptr<Archive> Open(const Path& file);

  virtual const std::vector<std::string>& Entries() const = 0;
  virtual std::string Read(const std::string& entry) const = 0;
  /// The first `count` bytes of the entry, or all of it when it is shorter.
  virtual std::string ReadStart(const std::string& entry, size_t count) const { return Read(entry).substr(0, count); }
  virtual Json ReadDocument(const std::string& entry) const { return Json::Parse(Read(entry)); }
  /// The entry to read as it is needed rather than whole. Throws `FormatError` as `Read` does.
  virtual std::unique_ptr<EntryStream> Stream(const std::string& entry) const;
  /// Whether another thread may read it while the main thread does.
  virtual bool IsReadableFromAnyThread() const { return false; }
};

/// "rifles/svk.glb" gives "svk.glb", "rifles/svk", "svk" and ".glb".
std::string_view EntryFileName(std::string_view entry);
std::string_view EntryWithoutExtension(std::string_view entry);
std::string_view EntryStem(std::string_view entry);
std::string_view EntryExtension(std::string_view entry);

}  // namespace tarvil::inline engine
