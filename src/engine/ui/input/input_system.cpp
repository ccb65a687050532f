/*
 * Turns window events into calls on the handlers of interface objects. A pointer event is
 * hit-tested, updates the hover target and then starts, drags or ends a press; the targets found
 * at the press are kept until it ends. Keys go to the focused handler if there is one, and
 * otherwise may press an object through the same path as a finger, under a pointer id of their
 * own. Handlers run inside these calls and may feed events, take a block or destroy objects, so
 * state is usually updated before they are told.
 */
#include "engine/ui/input/input_system.h"

#include "engine/base/text/text.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/input/dispatch.h"
#include "engine/ui/input/probe.h"

namespace tarvil::inline engine {
namespace {

bool IsKey(const PointerEvent& event) { return event.pointerId <= PointerEvent::kFirstKey; }

bool StartsDrag(const PointerEvent& event, const SceneObject& target) {
  const IDragHandler* handler = HandlerOn<IDragHandler>(target);
  if (!handler) return false;
  // The threshold is in canvas units and positions are in pixels: at a canvas scale of 3 the
  // pointer has to travel 30 pixels.
  const float threshold = InputSystem::kDragThreshold * CanvasSystem::InheritedBy(target).canvasScale;
  return !handler->UsesDragThreshold() || glm::distance(event.position, event.pressPosition) >= threshold;
}

}  // namespace

// The block shares ownership of the token, and a use count above the system's own one means
// blocked. Copies of a block count too.
InputBlock InputSystem::Block() {
  InputBlock block;
  block.token = blockToken;
  return block;
}

void InputSystem::OnPhase(FramePhase phase) {
  // Ends presses even if no further event arrives while the block is held.
  if (phase == FramePhase::Input && IsBlocked()) CancelPresses();
}

Handle<SceneObject> InputSystem::HitTest(Vector2 position) const {
  CanvasSystem& canvases = CanvasSystem::Get();
  canvases.Update();
  const UiComponent* front = nullptr;
  canvases.Walk([&](const UiComponent& part, const Inherited& state) {
    // The walk goes from back to front, so the last part that matches is the one in front.
    if (state.catchesPointer && state.clip.Contains(position) && part.CatchesPointerAt(position)) front = &part;
  });
  return front ? front->sceneObject : nullptr;
}

// Shared, because a handler may feed further events while this one is being delivered.
std::shared_ptr<InputSystem::Pointer> InputSystem::PointerOf(int pointerId) {
  for (const auto& pointer : pointers) {
    if (pointer->event.pointerId == pointerId) return pointer;
  }
  // Before a pointer is added, those that are neither down nor hovering are dropped, so ids that
  // are no longer used do not pile up.
  std::erase_if(pointers, [](const auto& pointer) { return !pointer->isDown && !pointer->hoverTarget; });
  return pointers.emplace_back(std::make_shared<Pointer>(Pointer{{.pointerId = pointerId}}));
}

void InputSystem::PointerDown(int pointerId, Vector2 position) {
  const auto pointer = PointerOf(pointerId);
  // A second press without a release in between ends the first one without a click.
  Release(*pointer, false);
  if (IsBlocked()) return;
  Track(*pointer, position);
  if (const auto focused = focus.As<Component>()) {
    const auto& hit = pointer->event.hovered;
    // Focus is dropped before the press is delivered, so a handler that takes the focus during the
    // press keeps it.
    if (!hit || !hit->IsInside(focused->sceneObject)) SetFocus(nullptr);
  }
  Press(*pointer);
}

void InputSystem::PointerMove(int pointerId, Vector2 position) {
  const auto pointer = PointerOf(pointerId);
  if (IsBlocked()) return Release(*pointer, false);
  if (position == pointer->event.position) return;
  Track(*pointer, position);
  if (pointer->isDown) Drag(*pointer);
}

void InputSystem::PointerUp(int pointerId, Vector2 position) {
  PointerMove(pointerId, position);
  const auto pointer = PointerOf(pointerId);
  // The move above does nothing if the position is unchanged, yet the scene may have changed under
  // the pointer. The click depends on what is there now.
  if (pointer->isDown) pointer->event.hovered = HitTest(position);
  Release(*pointer, true);
  // A lifted finger hovers over nothing, whereas the mouse stays where it is.
  if (pointerId != PointerEvent::kMouse) Hover(*pointer, nullptr);
}

void InputSystem::Wheel(Vector2 position, Vector2 notches) {
  if (IsBlocked()) return;
  const PointerEvent event{.position = position, .wheel = notches, .hovered = HitTest(position)};
  Dispatch(ReceiverOf<IWheelHandler>(event.hovered), &IWheelHandler::OnWheel, event);
}

void InputSystem::CancelPresses() {
  heldKeys.clear();
  for (size_t i = 0; i < pointers.size(); ++i) {
    // An index and a shared copy, because the handlers called here may add or remove pointers.
    const auto pointer = pointers[i];
    Release(*pointer, false);
    Hover(*pointer, nullptr);
  }
}

void InputSystem::Track(Pointer& pointer, Vector2 position) {
  if (pointer.event.pointerId == PointerEvent::kMouse) mousePosition = position;
  PointerEvent& event = pointer.event;
  event.delta = position - std::exchange(event.position, position);
  event.hovered = HitTest(position);
  Hover(pointer, event.hovered);
}

void InputSystem::Hover(Pointer& pointer, const Handle<SceneObject>& hit) {
  const auto target = ReceiverOf<IHoverHandler>(hit);
  if (target == pointer.hoverTarget) return;
  // The new target is stored before either handler runs, so an event fed from `OnPointerExit`
  // already sees it.
  Dispatch(std::exchange(pointer.hoverTarget, target), &IHoverHandler::OnPointerExit, pointer.event);
  Dispatch(target, &IHoverHandler::OnPointerEnter, pointer.event);
}

void InputSystem::Press(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  event.delta = Vector2(0);
  event.pressPosition = event.position;
  event.pressed = event.hovered;
  pointer.isDown = true;
  pointer.pressTarget = ReceiverOf<IPressHandler>(event.pressed);
  pointer.dragTarget = ReceiverOf<IDragHandler>(event.pressed);

  if (!IsKey(event)) pointerPressed.Invoke(event);
  Dispatch(pointer.pressTarget, &IPressHandler::OnPointerDown, event);
  Dispatch(pointer.dragTarget, &IDragHandler::OnDragPossible, event);
}

void InputSystem::Drag(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  if (!event.dragging) {
    if (!pointer.dragTarget || !StartsDrag(event, *pointer.dragTarget)) return;
    event.dragging = true;
    // When a different object takes the drag, the pressed one gets its `OnPointerUp` now and can
    // no longer be clicked. An object that handles both keeps its press, and is still clicked if
    // the drag ends over it.
    if (pointer.pressTarget != pointer.dragTarget) {
      Dispatch(std::exchange(pointer.pressTarget, nullptr), &IPressHandler::OnPointerUp, event);
    }
    Dispatch(pointer.dragTarget, &IDragHandler::OnBeginDrag, event);
  }
  Dispatch(pointer.dragTarget, &IDragHandler::OnDrag, event);
}

void InputSystem::Release(Pointer& pointer, bool mayClick) {
  // Clearing the flag first makes a nested or repeated release do nothing. The event is then
  // copied while `dragging` is still set, which decides about `OnEndDrag` below.
  if (!std::exchange(pointer.isDown, false)) return;
  const PointerEvent event = pointer.event;
  const auto pressTarget = std::exchange(pointer.pressTarget, nullptr);
  const auto dragTarget = std::exchange(pointer.dragTarget, nullptr);
  pointer.event.dragging = false;

  // Decided before `OnPointerUp`, whose handlers may rearrange the scene. The target is tested
  // again afterwards, since they may also have destroyed it.
  const bool clicks = mayClick && ReceiverOf<IPressHandler>(event.hovered) == pressTarget;
  Dispatch(pressTarget, &IPressHandler::OnPointerUp, event);
  if (clicks && pressTarget) Click(pressTarget, event);
  if (event.dragging) Dispatch(dragTarget, &IDragHandler::OnEndDrag, event);
}

void InputSystem::Click(const Handle<SceneObject>& target, const PointerEvent& event) {
  if (const Control* control = HandlerOn<Control>(*target); control && control->AcceptsInput())
    controlClicked.Invoke(target);
  Dispatch(target, &IPressHandler::OnPointerClick, event);
}

int InputSystem::TouchCount() const {
  return static_cast<int>(
      std::ranges::count_if(pointers, [](const auto& pointer) { return pointer->isDown && !IsKey(pointer->event); }));
}

PointerEvent InputSystem::GetTouch(int index) const {
  int seen = 0;
  for (const auto& pointer : pointers) {
    // The count advances only for pointers that are down and are not keys. With two of them, index
    // 1 is the second and index 2 throws.
    if (pointer->isDown && !IsKey(pointer->event) && seen++ == index) return pointer->event;
  }
  ThrowOutOfRange(index, static_cast<size_t>(seen));
}

bool InputSystem::IsKeyHeld(std::string_view key) const {
  return std::ranges::any_of(heldKeys, [&](const HeldKey& held) { return EqualsIgnoreCase(held.name, key); });
}

void InputSystem::KeyDown(std::string_view key, KeyModifiers modifiers) {
  if (IsBlocked()) return;
  const bool isRepeat = IsKeyHeld(key);
  int pointerId = PointerEvent::kFirstKey;
  // One below the lowest id in use: -100 for the first key, -101 for a second held with it. If the
  // first is let go, the next gets -102, so held keys never share a pointer.
  for (const HeldKey& held : heldKeys) pointerId = std::min(pointerId, held.pointerId - 1);
  if (!isRepeat) heldKeys.push_back({std::string(key), pointerId});

  // The focused handler receives repeats as well; without focus, a repeat is dropped.
  if (focus) {
    Guarded([&] { focus->OnKey(ToLower(key), modifiers); });
  } else if (!isRepeat && !PressByKey(key, pointerId)) {
    keyPressed.Invoke(key);
  }
}

Handle<SceneObject> InputSystem::KeyTarget(std::string_view key) {
  std::vector<Handle<SceneObject>> candidates;
  CanvasSystem::Get().Walk([&](const UiComponent& part, const Inherited&) {
    const auto* area = dynamic_cast<const HitArea*>(&part);
    if (area && area->HasKey(key)) candidates.push_back(area->sceneObject);
  });
  // Collected from back to front, so the reverse order tries the one in front first.
  for (const auto& object : candidates | std::views::reverse) {
    if (probe::TapPoint(object)) return object;
  }
  return {};
}

bool InputSystem::PressByKey(std::string_view key, int pointerId) {
  const auto object = KeyTarget(key);
  if (!object) return false;
  const auto pointer = PointerOf(pointerId);
  pointer->event.position = *probe::TapPoint(object);
  // Set directly rather than through `Track`, so a key causes no hover events and the press goes
  // to this object, whatever child lies at the tap point.
  pointer->event.hovered = object;
  Press(*pointer);
  return true;
}

void InputSystem::KeyUp(std::string_view key) {
  const auto held = std::ranges::find_if(heldKeys, [&](const HeldKey& own) { return EqualsIgnoreCase(own.name, key); });
  if (held == heldKeys.end()) return;
  const auto pointer = PointerOf(held->pointerId);
  heldKeys.erase(held);
  // Clicks only if a finger could still tap the target. If the key pressed nothing, the pointer is
  // not down and this has no effect.
  Release(*pointer, pointer->pressTarget && probe::TapPoint(pointer->pressTarget));
}

void InputSystem::TypeText(std::string_view text) {
  if (focus && !IsBlocked()) Guarded([&] { focus->OnTextTyped(text); });
}

void InputSystem::SetFocus(const Handle<IKeyboardHandler>& handler) {
  if (handler == focus) return;
  // The focus changes before the former handler hears of it, so a `SetFocus` call from
  // `OnFocusLost` is not overwritten.
  if (const auto former = std::exchange(focus, handler)) Guarded([&] { former->OnFocusLost(); });
}

}  // namespace tarvil::inline engine
