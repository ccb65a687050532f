/*
 * Writes a progress to the fill amount of an image, mirrored when `revers` is set, so that 0.3
 * fills 0.7.
 */
#include "core/motion/progress_line.h"

#include "engine/reflect/reflect.h"

namespace tarvil::inline core {

TARVIL_REFLECT(ProgressLine, Component) {
  TARVIL_FIELDS(imageProgress, revers);
  TARVIL_METHODS(SetProgress, SetValue);
}

void ProgressLine::SetProgress(float progress) { imageProgress->SetFillAmount(revers ? 1 - progress : progress); }

}  // namespace tarvil::inline core
