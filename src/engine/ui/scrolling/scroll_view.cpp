/*
 * Moves content inside a viewport by drag, wheel, momentum or direct request, and keeps it within
 * its ends as the movement mode demands. Correction is the shared rule: given a planned shift, it
 * tells what to add so that the content still covers the view. Input handlers move the content at
 * once, while the late update settles the layout, coasts or measures the drag's speed, and then
 * reports changes. One pointer at a time owns the drag, and while it does, the wheel and coasting
 * are held off.
 */
#include "engine/ui/scrolling/scroll_view.h"

#include "engine/async/time.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/canvas/scene_forms.h"
#include "engine/ui/layout/layout_queue.h"

namespace tarvil::inline engine {
namespace {

constexpr std::array<Axis, 2> kAxes{kHorizontal, kVertical};
constexpr float kRestSpeed = 4;
constexpr float kRestDistance = 0.05f;
/// How fast the measured speed of a drag follows the finger, per second.
constexpr float kSpeedTracking = 14;
constexpr float kShortestThumb = 0.08f;

/// How far the content gives when it is pulled `excess` past its end: less and less, and never a whole view.
float Stretch(float excess, float viewLength) {
  // In a view of 200, a pull of 100 past the end moves the content by about 43.
  constexpr float kGive = 0.55f;
  if (viewLength <= 0) return 0;
  return (1 - 1 / (std::abs(excess) * kGive / viewLength + 1)) * viewLength * Sign(excess);
}

Rect BoundsIn(const RectTransform& space, const RectTransform& rect) {
  // Goes through the screen, so that the two rectangles need not share a parent.
  const auto corners = rect.ScreenCorners();
  return Union({space.ScreenToLocal(corners[0]), {}}, {space.ScreenToLocal(corners[2]), {}});
}

}  // namespace

TARVIL_REFLECT(ScrollMovement) { NameEnumerators(type, {"elastic", "clamped", "free"}); }

TARVIL_REFLECT(ScrollView, HitArea) {
  TARVIL_FIELDS(content, horizontal, vertical, movement, inertia, decelerationRate, elasticity, wheelStep, thumb,
                onValueChanged);
  TARVIL_PROPERTIES(NormalizedPosition, HorizontalPosition, VerticalPosition, Velocity);
  TARVIL_METHODS(ScrollToTop, ScrollToBottom, ScrollTo, StopMovement);
}

// Content smaller than the view counts as just as large, grown away from its pivot, which keeps it at that side.
Rect ScrollView::ContentBounds() const {
  // Never smaller than the view, which keeps least at or below most in Correction and the hidden
  // length from going negative.
  const Vector2 size =
      glm::max(content->GetSize() * Vector2(content->sceneObject->GetLocalScale()), GetViewport()->GetSize());
  return {Vector2(content->sceneObject->GetLocalPosition()) - size * content->GetPivot(), size};
}

Vector2 ScrollView::Correction(Vector2 shift) const {
  Vector2 correction(0);
  if (movement == ScrollMovement::Free) return correction;
  const Rect view = GetViewport()->GetRect();
  const Rect bounds = ContentBounds();
  for (const Axis axis : kAxes) {
    // A view from 0 to 100 over content from 10 to 310 allows moves between -210 and -10. The
    // nearest to 0 is -10, which closes the gap at the low end.
    const float least = view.Max()[axis] - bounds.Max()[axis] - shift[axis];
    const float most = view.min[axis] - bounds.min[axis] - shift[axis];
    if (Scrolls(axis)) correction[axis] = Clamp(0.0f, least, most);
  }
  return correction;
}

void ScrollView::MoveBy(Vector2 offset) {
  // The two switches act as factors of 0 or 1, so a locked direction does not move.
  content->SetAnchoredPosition(content->GetAnchoredPosition() + offset * Vector2(horizontal, vertical));
}

void ScrollView::Shift(Vector2 offset) {
  content->SetAnchoredPosition(content->GetAnchoredPosition() + offset);
  // The drag's start and the last position move along, so a drag in progress neither jumps nor
  // takes the shift for speed.
  dragStartContent += offset;
  lastPosition += offset;
}

Vector2 ScrollView::GetNormalizedPosition() const {
  const Rect view = GetViewport()->GetRect();
  const Rect bounds = ContentBounds();
  Vector2 position;
  for (const Axis axis : kAxes) {
    const float hidden = bounds.size[axis] - view.size[axis];
    const float before = view.min[axis] - bounds.min[axis];
    // Content from -50 to 250 in a view from 0 to 100 hides 200, 50 of it before the view, which
    // gives 0.25. When nothing is hidden there is no ratio, and the answer is 0 or 1. Past an end
    // it leaves that range.
    position[axis] = hidden > kRestDistance ? before / hidden : before > kRestDistance;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vector2 value) {
  for (const Axis axis : kAxes) SetPositionAlong(axis, value[axis]);
}

void ScrollView::SetPositionAlong(Axis axis, float value) {
  // Changes still waiting for layout could alter the sizes read below.
  Canvas::ForceUpdate();
  const Rect view = GetViewport()->GetRect();
  const Rect bounds = ContentBounds();
  Vector2 offset(0);
  // Solves the ratio of GetNormalizedPosition for the move. The result is not corrected, so values
  // outside 0 to 1 go past the end.
  offset[axis] = view.min[axis] - value * (bounds.size[axis] - view.size[axis]) - bounds.min[axis];
  MoveBy(offset);
  velocity[axis] = 0;
}

void ScrollView::ScrollTo(Handle<SceneObject> object) {
  Canvas::ForceUpdate();
  const Rect view = GetViewport()->GetRect();
  const Rect wanted = BoundsIn(*GetViewport(), *RectTransform::Of(object));
  Vector2 offset(0);
  for (const Axis axis : kAxes) {
    const float toLowEdge = view.min[axis] - wanted.min[axis];
    const float toHighEdge = view.Max()[axis] - wanted.Max()[axis];
    // The shortest move that shows the object: in a view from 0 to 100, one at 120 to 150 moves by
    // -50, and one already inside stays. The order of the two distances flips when the object is
    // larger than the view, hence the min and max.
    offset[axis] = std::clamp(0.0f, std::min(toLowEdge, toHighEdge), std::max(toLowEdge, toHighEdge));
  }
  MoveBy(offset + Correction(offset));
  StopMovement();
}

bool ScrollView::AcceptsInput() const { return content && CanvasSystem::InheritedBy(*sceneObject).interactable; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // A second finger does not take over a running drag.
  if (!AcceptsInput() || dragPointer) return;
  dragPointer = event.pointerId;
  // Starts where the pointer was before this event, so that its first movement counts too.
  dragStartPointer = GetViewport()->ScreenToLocal(event.position - event.delta);
  dragStartContent = lastPosition = content->GetAnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (dragPointer != event.pointerId) return;
  // Measured from the start of the drag instead of adding up steps, so that content pulled past
  // its end meets the finger again on the way back.
  const Vector2 wanted = dragStartContent + GetViewport()->ScreenToLocal(event.position) - dragStartPointer;
  Vector2 offset = wanted - content->GetAnchoredPosition();
  const Vector2 correction = Correction(offset);
  offset += correction;
  for (const Axis axis : kAxes) {
    // The correction has brought the content to its end; this lets it out again by the dampened
    // part of the pull.
    if (movement == ScrollMovement::Elastic) offset[axis] -= Stretch(correction[axis], GetViewport()->GetSize()[axis]);
  }
  MoveBy(offset);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (dragPointer == event.pointerId) dragPointer.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
  if (!AcceptsInput() || dragPointer) return;
  // A plain wheel also serves a view that only scrolls sideways.
  const Vector2 offset = Vector2(vertical ? -event.wheel.x : event.wheel.y - event.wheel.x, -event.wheel.y) * wheelStep;
  MoveBy(offset + Correction(offset));
  StopMovement();
}

void ScrollView::OnDisable() {
  HitArea::OnDisable();
  // The end of the drag may not be reported to a disabled view, and a pointer left here would
  // block later drags and the wheel.
  dragPointer.reset();
  StopMovement();
}

void ScrollView::OnLateUpdate() {
  if (!content || !GetViewport()) return;
  // Groups changed during this frame must have their final size before the bounds are compared.
  World::System<LayoutQueue>().Flush();
  const float seconds = Time::UnscaledDelta();
  if (seconds > 0 && !dragPointer) {
    Coast(seconds);
  } else if (seconds > 0 && inertia) {
    // A smoothed speed: a finger that rests before lifting lets it fade, so the content is not
    // flung. The outer test for a positive time also prevents a division by zero.
    velocity = Lerp(velocity, (content->GetAnchoredPosition() - lastPosition) / seconds, seconds * kSpeedTracking);
  }
  lastPosition = content->GetAnchoredPosition();

  const bool moved = Change(lastBounds, ContentBounds());
  // Both stored rectangles are brought up to date before the decision, so a change in one does not
  // leave the other stale. A change of size is reported just as scrolling is.
  if (!Change(lastView, GetViewport()->GetRect()) && !moved) return;
  ShowThumb();
  onValueChanged.Invoke(GetNormalizedPosition());
}

void ScrollView::Coast(float seconds) {
  const Vector2 correction = Correction();
  Vector2 offset(0);
  for (const Axis axis : kAxes) {
    float& speed = velocity[axis];
    // Past its end, the content is pulled back by a spring that takes over the current speed; the
    // other direction can coast meanwhile.
    if (movement == ScrollMovement::Elastic && std::abs(correction[axis]) > kRestDistance) {
      offset[axis] = SmoothDamp(0, correction[axis], speed, elasticity, kInfinity, seconds);
      continue;
    }
    // The rate is the share of speed left after one second, whatever the frame rate: at 0.1, a
    // speed of 1000 falls to 100.
    speed = inertia ? speed * std::pow(decelerationRate, seconds) : 0;
    if (std::abs(speed) < kRestSpeed) speed = 0;
    offset[axis] = speed * seconds;
  }
  if (movement == ScrollMovement::Clamped) {
    const Vector2 stop = Correction(offset);
    offset += stop;
    // Speed is lost only in the direction that hit an end.
    velocity *= Vector2(glm::equal(stop, Vector2(0)));
  }
  MoveBy(offset);
}

void ScrollView::ShowThumb() {
  if (!thumb) return;
  const Axis axis = vertical ? kVertical : kHorizontal;
  const bool overflows = lastBounds.size[axis] > lastView.size[axis] + 1;
  thumb->sceneObject->SetActive(overflows);
  if (!overflows) return;

  const float share = std::max(lastView.size[axis] / lastBounds.size[axis], kShortestThumb);
  Vector2 min(0);
  Vector2 max(1);
  // The thumb travels over what its own length leaves free: a view of 100 on content of 400,
  // scrolled halfway, puts it between 0.375 and 0.625. Clamping keeps it on its track while the
  // content is pulled past an end.
  min[axis] = Clamp01(GetNormalizedPosition()[axis]) * (1 - share);
  max[axis] = min[axis] + share;
  thumb->SetAnchors(min, max);
}

}  // namespace tarvil::inline engine
