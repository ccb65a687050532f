#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/input/pointer.h"

namespace tarvil::inline engine {

/// Keeps all input from the interface for as long as it lives, or until `Release`. Blocks are counted.
class [[nodiscard]] InputBlock {
 public:
  InputBlock() = default;

  void Release() { token.reset(); }
  explicit operator bool() const { return token != nullptr; }

 private:
  friend class InputSystem;

  std::shared_ptr<const void> token;
};

/// Takes the window's events to the interface objects that they hit. Each is delivered inside the call that feeds it.
/// Positions are window pixels, y up. Keys go by name, in any case: "A", "1", "Space", "Escape", "Return", "Backspace",
/// "Delete", "Tab", "Left", "Right", "Up", "Down", "Home", "End".
class InputSystem final : public WorldSystem {
 public:
  /// In canvas units.
  static constexpr float kDragThreshold = 10;

  static InputSystem& Get() { return World::System<InputSystem>(); }

  // From the window.

  void PointerDown(int pointerId, Vector2 position);
  /// Also for a mouse with no button held.
  void PointerMove(int pointerId, Vector2 position);
  void PointerUp(int pointerId, Vector2 position);
  void Wheel(Vector2 position, Vector2 notches);
  /// Also for repeats.
  void KeyDown(std::string_view key, KeyModifiers modifiers = {});
  void KeyUp(std::string_view key);
  void TypeText(std::string_view text);
  /// Ends every press without a click, as when the window loses the focus.
  void CancelPresses();

  /// The window replaces these with the system's clipboard.
  std::function<std::string()> readClipboard = [this] { return clipboard; };
  std::function<void(const std::string&)> writeClipboard = [this](const std::string& text) { clipboard = text; };

  // For the game.

  /// Presses under way end, without a click, at their next event or frame.
  InputBlock Block();
  bool IsBlocked() const { return blockToken.use_count() > 1; }

  /// The object in front at that point, whatever blocks are held.
  Handle<SceneObject> HitTest(Vector2 position) const;
  /// The fingers that are down; the mouse counts while its button is held.
  int TouchCount() const;
  PointerEvent GetTouch(int index) const;
  /// Where it was last seen, whether or not a button is held.
  Vector2 MousePosition() const { return mousePosition; }
  bool IsKeyHeld(std::string_view key) const;
  /// The control that this key would press now, if a finger could press one.
  static Handle<SceneObject> KeyTarget(std::string_view key);

  void SetFocus(const Handle<IKeyboardHandler>& handler);
  Handle<IKeyboardHandler> GetFocus() const { return focus; }
  bool WantsText() const { return static_cast<bool>(focus); }

  /// Every press, whatever it hits, unless input is blocked.
  Event<PointerEvent> pointerPressed;
  /// A control that accepts input is about to be clicked, by a finger or a key.
  Event<Handle<SceneObject>> controlClicked;
  /// A key that went down and that no input field or control took.
  Event<String> keyPressed;

  void OnPhase(FramePhase phase) override;

 private:
  struct Pointer {
    PointerEvent event;
    bool isDown = false;
    Handle<SceneObject> pressTarget;
    Handle<SceneObject> dragTarget;
    Handle<SceneObject> hoverTarget;
  };
  struct HeldKey {
    std::string name;
    int pointerId;
  };

  std::shared_ptr<Pointer> PointerOf(int pointerId);
  void Track(Pointer& pointer, Vector2 position);
  void Press(Pointer& pointer);
  void Drag(Pointer& pointer);
  void Release(Pointer& pointer, bool mayClick);
  void Click(const Handle<SceneObject>& target, const PointerEvent& event);
  void Hover(Pointer& pointer, const Handle<SceneObject>& hit);
  bool PressByKey(std::string_view key, int pointerId);

  std::vector<std::shared_ptr<Pointer>> pointers;
  std::vector<HeldKey> heldKeys;
  Vector2 mousePosition{0};
  Handle<IKeyboardHandler> focus;
  std::shared_ptr<const void> blockToken = std::make_shared<int>();
  std::string clipboard;
};

}  // namespace tarvil::inline engine
