#pragma once

#include "engine/ui/graphics/image.h"

namespace tarvil::inline core {

/// Shows a progress in 0..1 as the fill of an image.
class ProgressLine : public Component {
 public:
  Handle<Image> imageProgress;
  /// It empties in place of filling.
  bool revers = false;

  void SetProgress(float progress);
  void SetValue(float progress) { SetProgress(progress); }
};

}  // namespace tarvil::inline core
