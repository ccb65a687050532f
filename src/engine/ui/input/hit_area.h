#pragma once

#include "engine/ui/canvas/ui_component.h"

namespace tarvil::inline engine {

/// Catches the pointer in its rectangle without drawing anything.
class HitArea : public UiComponent {
 public:
  bool CatchesPointerAt(Vector2 screenPoint) const override;
  bool HasKey(std::string_view name) const;

  /// A key that presses the object as a finger would, while a finger could: "Escape", "Space", "R". Several are
  /// separated by commas. Of the objects with the same key, the one in front gets it.
  String key;
  /// How far beyond the rectangle it reaches, to make a small thing easy to hit.
  float reach = 0;
};

}  // namespace tarvil::inline engine
