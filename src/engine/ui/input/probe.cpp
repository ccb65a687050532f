/*
 * Answers what a player could see and tap at this moment, and finds objects by name or path.
 * Reachability is tested by real hit tests at sample points rather than worked out from the
 * layout, so anything in front counts as cover. `InputSystem` relies on the same test to decide
 * what a key may press. The answers hold only until the scene or the input blocks change.
 */
#include "engine/ui/input/probe.h"

#include "engine/base/text/text.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/input/dispatch.h"
#include "engine/ui/input/input_system.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "engine/ui/text/text.h"

namespace tarvil::inline engine::probe {
namespace {

/// Where to try a tap, as shares of a rectangle's sides.
constexpr std::array<float, 5> kTapShares{0.5f, 0.25f, 0.75f, 0.04f, 0.96f};

// Matches from the last name upwards. "Menu/Play" takes off "Play", needs the slash and then asks
// the parent for "Menu". For "Replay", an object named "Play" leaves "Re" without a slash and
// fails. Objects above the first name in the path are not checked.
bool PathEndsWith(const SceneObject& object, std::string_view path) {
  if (!path.ends_with(object.name.str())) return false;
  path.remove_suffix(object.name.size());
  if (path.empty()) return true;
  const auto parent = object.GetParent();
  return path.ends_with('/') && parent && PathEndsWith(*parent, path.substr(0, path.size() - 1));
}

void CollectMatches(SceneObject& object, std::string_view path, std::vector<Handle<SceneObject>>& found) {
  // An inactive object hides its whole subtree from the search.
  if (!object.IsActiveInHierarchy()) return;
  if (PathEndsWith(object, path)) found.emplace_back(&object);
  for (const auto& child : object.ChildSpan()) CollectMatches(*child, path, found);
}

bool TapReaches(Vector2 point, const Handle<SceneObject>& object) {
  const auto hit = InputSystem::Get().HitTest(point);
  if (!hit) return false;
  // A handler higher up receives the event even when a child was hit, so the receivers are
  // compared and not the hit itself. Pressing takes precedence for an object that handles both.
  if (HandlerOn<IPressHandler>(*object)) return ReceiverOf<IPressHandler>(hit) == object;
  if (HandlerOn<IDragHandler>(*object)) return ReceiverOf<IDragHandler>(hit) == object;
  // A button's label is as good as the button.
  return hit->IsInside(object) || object->IsInside(hit);
}

}  // namespace

List<Handle<SceneObject>> FindObjects(std::string_view nameOrPath) {
  std::vector<Handle<SceneObject>> found;
  for (const auto& root : World::Current().AllRoots()) CollectMatches(*root, nameOrPath, found);
  // Within one canvas the first in the file comes first: the top row of a list, rather than its last.
  const auto depth = [](const Handle<SceneObject>& object) {
    const auto canvas = object->GetComponentInParent<Canvas>();
    // The sort is descending, so objects outside any canvas come last.
    return std::pair(canvas ? canvas->TotalOrder() : INT32_MIN, object->GetScene()->id);
  };
  return List(std::move(found)).SortedBy(depth, std::greater<>());
}

Rect VisibleRect(const Handle<SceneObject>& object) {
  const RectTransform* rect = RectTransform::Find(*object);
  if (!rect) return {};
  // Brings the layout up to date before the rectangle and the clip are read.
  Canvas::ForceUpdate();
  return Intersection(rect->ScreenRect(), CanvasSystem::InheritedBy(*object).clip);
}

bool IsVisible(const Handle<SceneObject>& object) {
  if (!object || !object->IsActiveInHierarchy()) return false;
  const auto canvas = object->GetComponentInParent<Canvas>();
  // Without a canvas or a rectangle there is nothing to measure, so being active is enough.
  if (!canvas || !RectTransform::Find(*object)) return true;
  const Vector2 size = VisibleRect(object).size;
  return canvas->IsEnabled() && size.x > 0 && size.y > 0 &&
         CanvasSystem::InheritedBy(*object).tint.a >= CanvasSystem::kInvisible;
}

bool IsControl(const Handle<SceneObject>& object) {
  return HandlerOn<IPressHandler>(*object) || HandlerOn<IDragHandler>(*object);
}

std::optional<Vector2> TapPoint(const Handle<SceneObject>& object) {
  // While any block is held nothing can be tapped. `IsVisible` also turns away an empty handle,
  // which the lines below would dereference.
  if (InputSystem::Get().IsBlocked() || !IsVisible(object)) return std::nullopt;
  if (const Control* control = HandlerOn<Control>(*object); control && !control->AcceptsInput()) return std::nullopt;
  if (const ScrollView* view = HandlerOn<ScrollView>(*object); view && !view->AcceptsInput()) return std::nullopt;

  const Rect rect = VisibleRect(object);
  // Tries the centre first, then the rest of its row, then the other rows: 25 points at most. On a
  // side of 200 they lie at 100, 50, 150, 8 and 192, so an object covered in the middle can still
  // be reached near its edges.
  for (const float y : kTapShares) {
    for (const float x : kTapShares) {
      const Vector2 point = rect.min + rect.size * Vector2(x, y);
      if (TapReaches(point, object)) return point;
    }
  }
  return std::nullopt;
}

void ScrollIntoView(const Handle<SceneObject>& object) {
  // Goes outwards through all the parents, so that nested views scroll too, the innermost first. A
  // view is left alone if the object lies outside its content.
  for (auto above = object->GetParent(); above; above = above->GetParent()) {
    const auto view = above->GetComponent<ScrollView>();
    if (view && view->content && object->IsInside(view->content->sceneObject)) view->ScrollTo(object);
  }
}

List<String> VisibleTexts() {
  Canvas::ForceUpdate();
  auto texts = List<String>::Empty();
  CanvasSystem::Get().Walk([&](const UiComponent& part, const Inherited& state) {
    const auto* text = dynamic_cast<const Text*>(&part);
    // The inherited alpha and the text's own multiply: 0.5 and 0.5 count as 0.25.
    if (!text || state.tint.a * text->GetAlpha() < CanvasSystem::kInvisible) return;
    const String plain = text->PlainText();
    if (!IsBlank(plain) && Overlap(text->GetRectTransform()->ScreenRect(), state.clip)) texts.Add(plain);
  });
  return texts;
}

List<Handle<SceneObject>> ReachableControls() {
  auto controls = List<Handle<SceneObject>>::Empty();
  CanvasSystem::Get().Walk([&](const UiComponent& part, const Inherited&) {
    // An object with several interface components is visited once for each, hence the duplicate
    // check.
    if (IsControl(part.sceneObject) && !controls.Contains(part.sceneObject)) controls.Add(part.sceneObject);
  });
  return controls.Where([](const auto& object) { return TapPoint(object).has_value(); });
}

}  // namespace tarvil::inline engine::probe
