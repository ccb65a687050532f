#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace tarvil::inline engine {

/// A sound, from a .wav file.
class AudioClip : public Asset {
 public:
  using Reader = std::function<std::string()>;

  /// Throws `FormatError` for bytes that are not a sound.
  explicit AudioClip(std::string wav);
  /// A clip whose bytes are read when it is first played. `start` is the beginning of the file, from which a plain
  /// sound is told and measured; any other is read whole now. Throws `FormatError` as above.
  AudioClip(std::string_view start, Reader read);

  /// In seconds.
  float GetLength() const { return length; }
  const std::string& Wav() const;
  /// Lets go of the file's bytes, once what plays has been made from them, when they can be read again.
  void ReleaseWav() const;

 private:
  void Measure();

  mutable std::string wav;
  mutable Reader read;
  float length = 0;
};

}  // namespace tarvil::inline engine
