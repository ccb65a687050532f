#pragma once

#include <gmock/gmock.h>

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/input/input_system.h"
#include "engine/ui/input/probe.h"
#include "scene_support/scene_source.h"
#include "support/world_test.h"

namespace tarvil {

/// A canvas with objects written in the test, and a mouse to work them.
class ToolkitTest : public WorldTest {
 protected:
  static constexpr int kMouse = PointerEvent::kMouse;

  /// `children` is a YAML list, indented by at least two spaces.
  void Show(const std::string& children) {
    LoadSceneSource("- name: Screen\n  components: [Canvas]\n  children:" + children);
    Step();
  }

  static InputSystem& Input() { return InputSystem::Get(); }
  static Rect ScreenRect(std::string_view name) { return ComponentOn<RectTransform>(name)->ScreenRect(); }
  static Vector2 Middle(std::string_view name) { return ScreenRect(name).Center(); }

  /// Left, bottom, width and height in window pixels.
  static auto Box(std::string_view name) {
    const Rect rect = ScreenRect(name);
    return std::array{RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.size.x), RoundToInt(rect.size.y)};
  }

  static void TapAt(Vector2 point) {
    Input().PointerDown(kMouse, point);
    Input().PointerUp(kMouse, point);
  }
  static void Tap(std::string_view name) {
    Canvas::ForceUpdate();
    TapAt(Middle(name));
  }
  static void Press(std::string_view key, KeyModifiers modifiers = {}) {
    Input().KeyDown(key, modifiers);
    Input().KeyUp(key);
  }

  /// Over ten frames; the button is still held afterwards.
  void Pull(Vector2 from, Vector2 by) {
    constexpr int kFrames = 10;
    Input().PointerDown(kMouse, from);
    for (int frame = 1; frame <= kFrames; ++frame) {
      Input().PointerMove(kMouse, from + by * (static_cast<float>(frame) / kFrames));
      Step();
    }
  }
  void Drag(Vector2 from, Vector2 by) {
    Pull(from, by);
    Input().PointerUp(kMouse, from + by);
  }

  /// The values that the event raises from now on.
  template <class T>
  static std::shared_ptr<std::vector<T>> Heard(Event<T>& event) {
    const auto values = std::make_shared<std::vector<T>>();
    event.Subscribe([values](const T& value) { values->push_back(value); });
    return values;
  }
  static std::shared_ptr<int> Counted(Event<>& event) {
    const auto count = std::make_shared<int>();
    event.Subscribe([count] { ++*count; });
    return count;
  }
};

}  // namespace tarvil
