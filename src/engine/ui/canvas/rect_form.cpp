// How a scene file writes a rectangle: {anchor: top-right, at: [-24, -96], size: [220, 64]}.

#include "engine/reflect/json_mapping.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas/rect_transform.h"

namespace tarvil::inline engine {
namespace {

// The defaults span the whole parent, so a form with no anchor, place or size fills it.
struct Anchors {
  Vector2 min{0};
  Vector2 max{1};
};

// The optionals keep "not given" apart from a given zero, because `Apply` picks default anchors
// and pivot by what is absent.
struct RectForm {
  std::optional<Anchors> anchor;
  std::optional<Vector2> at;
  std::optional<Vector2> size;
  Padding margin;
  std::optional<Vector2> pivot;
  float grow = 0;
};

// Lower left and upper right corners, y up. `fill-top` runs from {0, 1} to {1, 1}: x differs and
// is stretched, y is equal and stays at the top edge.
const std::pair<std::string_view, Anchors> kStretches[] = {
    {"fill", {{0, 0}, {1, 1}}},         {"fill-top", {{0, 1}, {1, 1}}},   {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},    {"fill-right", {{1, 0}, {1, 1}}}, {"fill-x", {{0, 0.5f}, {1, 0.5f}}},
    {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
};

bool ReadAnchors(Anchors& anchors, const Json& json, JsonReader& reader) {
  for (const auto& [name, stretch] : kStretches) {
    if (json.TextOr("") != name) continue;
    anchors = stretch;
    return true;
  }
  if (json.Items().size() == 4) {
    const auto corners = reader.Read<Vector4>(json);
    anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
  } else {
    // One point for both corners leaves neither axis stretched.
    anchors.min = anchors.max = json.IsText() ? PointOf(reader.Read<Alignment>(json)) : reader.Read<Vector2>(json);
  }
  return true;
}

// An axis is either stretched and has margins, or not and has a place and a size. What does not apply is passed over,
// so that a template's size does no harm where it is used with `fill`.
void Apply(const RectForm& form, RectTransform& rect) {
  const Anchors anchors =
      form.anchor.value_or(form.size || form.at ? Anchors{Vector2(0.5f), Vector2(0.5f)} : Anchors{});
  const Vector2 size = form.size.value_or(Vector2(0));
  // The pivot follows the anchor, so `at` is measured between like corners: top-right with at
  // [-24, -96] puts the right edge 24 inside the parent's and the top edge 96 below its top.
  Vector2 pivot = form.pivot.value_or(anchors.min);
  Vector2 position = form.at.value_or(Vector2(0));
  Vector2 delta = size;
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (anchors.min[axis] == anchors.max[axis]) continue;
    if (!form.pivot) pivot[axis] = 0.5f;
    // With margins of 10 left and 30 right and pivot 0.5, delta is -40 and position 10 - 20 = -10.
    // In a parent 200 wide that gives a width of 160, from 10 to 170.
    delta[axis] = -form.margin.Total()[axis];
    position[axis] = form.margin.Low()[axis] + delta[axis] * pivot[axis];
  }
  rect.SetAnchors(anchors.min, anchors.max);
  rect.SetPivot(pivot);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(delta);
  // Comes last because `SetSizeDelta` also writes the wanted size; a stretched axis keeps the
  // form's size as its wish.
  rect.SetWantedSize(size);
  rect.SetGrow(form.grow);
}

bool ReadRectTransform(RectTransform& rect, const Json& json, JsonReader& reader) {
  Apply(reader.Read<RectForm>(json), rect);
  return true;
}

}  // namespace

TARVIL_REFLECT(Anchors) { type.ReadWith<ReadAnchors>(); }
TARVIL_REFLECT(RectForm) { TARVIL_FIELDS(anchor, at, size, margin, pivot, grow); }

TARVIL_REFLECT(RectTransform, Component) {
  TARVIL_STORED_PROPERTIES(AnchorMin, AnchorMax, Pivot, AnchoredPosition, SizeDelta, WantedSize, Grow);
  TARVIL_PROPERTIES(Size, Width, Height, OffsetMin, OffsetMax);
  TARVIL_METHODS(SetAnchoredPosition, SetSizeDelta, SetWidth, SetHeight, ForceLayout);
  type.ReadWith<ReadRectTransform>();
}

}  // namespace tarvil::inline engine
