#pragma once

#include "engine/ui/controls/control.h"

namespace tarvil::inline engine {

class Button : public Control {
 public:
  /// Raises `onClick` if the button accepts input.
  void Click();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent&) override { Click(); }

  Signal<> onClick;
  /// For what lasts as long as the button is held.
  Signal<> onDown;
  Signal<> onUp;

 protected:
  void OnDisable() override;
};

}  // namespace tarvil::inline engine
