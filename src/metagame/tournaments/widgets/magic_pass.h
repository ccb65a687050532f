#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/ui/input/pointer.h"

namespace tarvil::metagame {

/// Reads a drag as a code of the letters r, l, u and d, one for each change of direction, and waits for its own code.
class MagicPass : public Component, public IDragHandler {
 public:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& /*event*/) override { ApplyPass(currentPass); }

  void ApplyPass(const String& code);
  static char GetDirection(Vector2 move);

  /// The pixels that make a letter.
  float threshold = 10;
  String magicPass;
  Signal<> OnPass;

 private:
  Vector2 moveAccumulator{0};
  std::string currentPass;
};

}  // namespace tarvil::metagame
