#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/pointer.h"

namespace tarvil::inline engine {

/// Whether a setter raises the change event. It never does for an equal value.
enum class Notify { No, Yes };

/// Something to press. It lightens its subtree under the mouse, darkens it while held, and fades it while disabled.
class Control : public HitArea, public IPressHandler, public IHoverHandler {
 public:
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  /// Active, interactable, and in no group that is not.
  bool AcceptsInput() const;
  bool IsPressed() const { return presses > 0; }

  void Affect(Inherited& state) const override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent&) override { isHovered = true; }
  void OnPointerExit(const PointerEvent&) override { isHovered = false; }

  bool interactable = true;
  /// False keeps the look the same in every state.
  bool feedback = true;

 protected:
  void OnDisable() override;

 private:
  int presses = 0;
  bool isHovered = false;
};

}  // namespace tarvil::inline engine
