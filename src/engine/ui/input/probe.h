#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/scene_object.h"

/// Questions about what a player would see and could touch right now, for the scripted player and for tests.
namespace tarvil::inline engine::probe {

/// The active objects with that name, or whose path ends so ("Top/Back"); those of the canvas in front come first.
List<Handle<SceneObject>> FindObjects(std::string_view nameOrPath);

/// Active, not faded out, and with some of its rectangle in the window and inside every mask above it.
bool IsVisible(const Handle<SceneObject>& object);
/// That part of its rectangle, in window pixels.
Rect VisibleRect(const Handle<SceneObject>& object);

/// Whether it has an enabled component that handles presses or drags.
bool IsControl(const Handle<SceneObject>& object);
/// A point at which a tap would reach the object; none while it is hidden, covered or disabled, or input is blocked.
std::optional<Vector2> TapPoint(const Handle<SceneObject>& object);
/// Scrolls the views around the object so that it shows.
void ScrollIntoView(const Handle<SceneObject>& object);

/// In drawing order.
List<String> VisibleTexts();
List<Handle<SceneObject>> ReachableControls();

}  // namespace tarvil::inline engine::probe
