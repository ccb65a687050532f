#include "drive/driver.h"

#include "engine/render/render_system.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/input/dispatch.h"
#include "engine/ui/input/input_system.h"
#include "engine/ui/input/probe.h"

namespace tarvil::drive {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFinger = 0;
constexpr int kDragSteps = 10;
/// A target that never comes to rest is tapped after this long all the same.
constexpr double kSettleSeconds = 1;
constexpr float kRestingPixels = 0.5f;
/// A target that slid further than this while the finger was down (the layout changed under it) is pressed again.
constexpr float kSlidPixels = 4;

bool IsReady(const Handle<SceneObject>& object) {
  return probe::IsVisible(object) && (!probe::IsControl(object) || probe::TapPoint(object));
}

Handle<SceneObject> FindReady(std::string_view name) { return probe::FindObjects(name).Find(IsReady); }

/// Where a player would touch it now. A label or a picture stands for whatever control it lies on.
std::optional<Vector2> FindTouchPoint(std::string_view name) {
  const Handle<SceneObject> object = FindReady(name);
  if (!object || InputSystem::Get().IsBlocked()) return std::nullopt;
  return probe::TapPoint(object).value_or(probe::VisibleRect(object).Center());
}

/// Whether the control would still take a press at that point, were it not for something that has come in front of it
/// there: the layer that holds the screen while a request is under way.
bool IsCoveredAt(const Handle<SceneObject>& control, Vector2 point) {
  if (!control || !probe::IsVisible(control) || !probe::VisibleRect(control).Contains(point)) return false;
  if (const Control* own = HandlerOn<Control>(*control); own && !own->AcceptsInput()) return false;
  return ReceiverOf<IPressHandler>(InputSystem::Get().HitTest(point)) != control;
}

DriveError NotReady(std::string_view name) {
  const auto objects = probe::FindObjects(name);
  if (objects.empty()) return DriveError(fmt::format("no active object is called {}", name));
  if (!objects.Any(probe::IsVisible)) return DriveError(fmt::format("{} is not visible", name));
  if (InputSystem::Get().IsBlocked())
    return DriveError(fmt::format("input is blocked, so a tap would not reach {}", name));
  const Handle<SceneObject> visible = objects.Find(probe::IsVisible);
  const Handle<SceneObject> front = InputSystem::Get().HitTest(probe::VisibleRect(visible).Center());
  if (!front || front->IsInside(visible)) return DriveError(fmt::format("{} takes no taps", name));
  return DriveError(fmt::format("a tap on {} would reach {}", name, front->GetPath()));
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  const bool isThere = text.starts_with(prefix);
  if (isThere) text.remove_prefix(prefix.size());
  return isThere;
}

}  // namespace

void Driver::Frame() {
  if (!application.RunFrame()) throw DriveError("the game has quit");
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
  const auto start = Clock::now();
  do {
    Frame();
    if (condition()) return true;
  } while (std::chrono::duration<double>(Clock::now() - start).count() < seconds);
  return false;
}

Handle<SceneObject> Driver::Wait(std::string_view name, double seconds) {
  if (!RunUntil([&] { return Sees(name); }, seconds)) throw NotReady(name);
  return FindReady(name);
}

void Driver::WaitUntilGone(std::string_view name, double seconds) {
  WaitUntil([&] { return !probe::FindObjects(name).Any(probe::IsVisible); }, fmt::format("{} going away", name),
            seconds);
}

void Driver::WaitForText(std::string_view text, double seconds) {
  const auto contains = [&](const std::string& shown) { return shown.find(text) != std::string::npos; };
  WaitUntil([&] { return std::ranges::any_of(Texts(), contains); }, fmt::format("\"{}\" showing", text), seconds);
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
  if (!RunUntil(condition, seconds)) throw DriveError(fmt::format("{} did not happen in {} s", what, seconds));
}

Vector2 Driver::Aim(std::string_view name) {
  std::optional<Vector2> point;
  Clock::time_point firstSeen;
  const auto isAtRest = [&] {
    const std::optional<Vector2> before = std::exchange(point, FindTouchPoint(name));
    if (!point) {
      const auto objects = probe::FindObjects(name);
      if (!objects.empty()) probe::ScrollIntoView(objects.First());
      return false;
    }
    if (!before) firstSeen = Clock::now();
    const bool waitedEnough = std::chrono::duration<double>(Clock::now() - firstSeen).count() > kSettleSeconds;
    return before && (glm::distance(*before, *point) < kRestingPixels || waitedEnough);
  };
  if (!RunUntil(isAtRest, patience)) throw NotReady(name);
  return *point;
}

void Driver::Tap(std::string_view name) {
  // Input blocked while the finger was down (a request went out) cancels the press, and so do the target sliding away
  // from under the finger (a reply changed the layout) and a layer coming over it (a request holds the screen); a
  // player taps again.
  constexpr int kTries = 5;
  for (int tries = 0; tries < kTries; ++tries) {
    if (TapAt(Aim(name), name)) return;
  }
  throw DriveError(fmt::format("each of the {} presses on {} was cancelled before the finger came up", kTries, name));
}

bool Driver::TapAt(Vector2 point, std::string_view name) {
  InputSystem& input = InputSystem::Get();
  const Handle<SceneObject> pressed = ReceiverOf<IPressHandler>(input.HitTest(point));
  input.PointerDown(kFinger, point);
  Frame();
  // A target that went away under the finger may have done so because it acted on the press itself.
  const std::optional<Vector2> now = FindTouchPoint(name);
  const bool slid = now && glm::distance(*now, point) > kSlidPixels;
  // One that is still there, but under a layer that came up meanwhile, would not get the release.
  const bool covered = IsCoveredAt(pressed, point);
  if (slid || covered) input.CancelPresses();
  const bool cancelled = slid || covered || input.IsBlocked();
  input.PointerUp(kFinger, point);
  // The tap may have been on a button that quits.
  application.RunFrame();
  return !cancelled;
}

void Driver::Type(std::string_view name, std::string_view text) {
  InputSystem::Get().SetFocus(nullptr);
  Tap(name);
  if (!InputSystem::Get().WantsText()) throw DriveError(fmt::format("{} takes no text", name));
  Key("Ctrl+A");
  Key("Backspace");
  InputSystem::Get().TypeText(text);
  Frame();
}

void Driver::Drag(std::string_view name, Vector2 offset) {
  const Vector2 start = Aim(name);
  InputSystem::Get().PointerDown(kFinger, start);
  for (int step = 1; step <= kDragSteps; ++step) {
    Frame();
    InputSystem::Get().PointerMove(kFinger, start + offset * (static_cast<float>(step) / kDragSteps));
  }
  Frame();
  InputSystem::Get().PointerUp(kFinger, start + offset);
  Frame();
}

// As the window does when it is minimised and restored.
void Driver::Pause(double seconds) {
  InputSystem::Get().CancelPresses();
  World::Current().pauseChanged.Invoke(true);
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  World::Current().pauseChanged.Invoke(false);
  Frame();
}

void Driver::Key(std::string_view key) {
  KeyModifiers modifiers;
  modifiers.control = TakePrefix(key, "Ctrl+");
  modifiers.shift = TakePrefix(key, "Shift+");
  InputSystem::Get().KeyDown(key, modifiers);
  application.RunFrame();
  InputSystem::Get().KeyUp(key);
  application.RunFrame();
}

void Driver::Sleep(double seconds) {
  RunUntil([] { return false; }, seconds);
}

bool Driver::Sees(std::string_view name) { return static_cast<bool>(FindReady(name)); }

std::vector<std::string> Driver::Texts() {
  std::vector<std::string> texts;
  for (const String& text : probe::VisibleTexts()) texts.emplace_back(std::string_view(text));
  return texts;
}

std::vector<std::string> Driver::Controls() {
  std::vector<std::string> paths;
  for (const auto& control : probe::ReachableControls()) paths.emplace_back(std::string_view(control->GetPath()));
  return paths;
}

void Driver::Shot(const Path& file) { ReplaceFile(absolute(file), RenderSystem::Get().Capture().EncodePng()); }

}  // namespace tarvil::drive
