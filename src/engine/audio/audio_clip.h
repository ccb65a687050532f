#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace tarvil::inline engine {

/// A sound, from a .wav file.
class AudioClip : public Asset {
 public:
  /// Throws `FormatError` for bytes that are not a sound.
  explicit AudioClip(std::string wav);

  /// In seconds.
  float GetLength() const { return length; }
  const std::string& Wav() const { return wav; }

 private:
  std::string wav;
  float length = 0;
};

}  // namespace tarvil::inline engine
