#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/data/files.h"
#include "engine/platform/window/application.h"

namespace tarvil::drive {

/// The player could not do what was asked.
struct DriveError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// A scripted player. Its calls run the application's frames, in real time, until they are done, or throw `DriveError`.
/// A `name` is an object's name or the end of its path: "Top/Back".
class Driver {
 public:
  static constexpr double kPatience = 30;

  explicit Driver(Application& application) : application(application) {}

  /// How long `Tap`, `Type` and `Drag` wait for their object.
  double patience = kPatience;

  /// Until such an object is visible and, if it is a control, a tap would reach it.
  Handle<SceneObject> Wait(std::string_view name, double seconds = kPatience);
  void WaitUntilGone(std::string_view name, double seconds = kPatience);
  /// Until some visible text contains this one.
  void WaitForText(std::string_view text, double seconds = kPatience);
  /// `what` completes "... did not happen" in the error.
  void WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds = kPatience);

  // These wait for the object too, and scroll it into view if need be.
  void Tap(std::string_view name);
  /// Replaces the text of an input field.
  void Type(std::string_view name, std::string_view text);
  /// `offset` is in pixels, y up.
  void Drag(std::string_view name, Vector2 offset);

  /// As `InputSystem` names it, perhaps after "Ctrl+" and "Shift+".
  void Key(std::string_view key);
  void Sleep(double seconds);
  /// The application goes to the background for that long, running no frames, and comes back.
  void Pause(double seconds);

  /// Whether `Wait` would return at once.
  static bool Sees(std::string_view name);
  static std::vector<std::string> Texts();
  /// The paths of those that a tap would reach.
  static std::vector<std::string> Controls();
  /// Writes a PNG.
  static void Shot(const Path& file);

 private:
  void Frame();
  bool RunUntil(const std::function<bool()>& condition, double seconds);
  Vector2 Aim(std::string_view name);
  /// False when the press did nothing: input was blocked before the finger came up, or the target slid away from
  /// under it, or something came in front of it.
  bool TapAt(Vector2 point, std::string_view name);

  Application& application;
};

}  // namespace tarvil::drive
