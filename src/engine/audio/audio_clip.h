#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/archive.h"
#include "engine/assets/asset.h"

namespace tarvil::inline engine {

/// Where a file of plain samples keeps them, and how they are laid out.
struct PlainLayout {
  uint16_t bits = 0;
  uint16_t channels = 0;
  uint32_t rate = 0;
  /// From the beginning of the file.
  size_t start = 0;
  /// Whole frames only.
  size_t bytes = 0;
};

/// A sound, from a .wav file.
class AudioClip : public Asset {
 public:
  using Reader = std::function<std::string()>;
  using Streamer = std::function<std::unique_ptr<EntryStream>()>;

  /// Throws `FormatError` for bytes that are not a sound.
  explicit AudioClip(std::string wav);
  /// A clip whose bytes are read when it is first played. `start` is the beginning of the file, from which a plain
  /// sound is told and measured; any other is read whole now. `stream` reads the file as it is needed, for a sound
  /// too long to hold. Throws `FormatError` as above.
  AudioClip(std::string_view start, Reader read, Streamer stream = {});

  /// In seconds.
  float GetLength() const { return length; }
  const std::string& Wav() const;
  /// Lets go of the file's bytes, once what plays has been made from them, when they can be read again.
  void ReleaseWav() const;
  /// For plain samples that can be read as they play: their layout. A thread of its own may read the stream.
  const std::optional<PlainLayout>& Streamable() const { return streamable; }
  const Streamer& GetStreamer() const { return stream; }

 private:
  void Measure();

  mutable std::string wav;
  mutable Reader read;
  Streamer stream;
  std::optional<PlainLayout> streamable;
  float length = 0;
};

}  // namespace tarvil::inline engine
