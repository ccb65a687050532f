/*
 * Shows the chosen option in a caption and builds a list of rows each time it opens. `Open` shows
 * the list, copies the template once per option and then places the list; `Close` hides it and
 * destroys the rows. The value is an index into the options, and `Set` is where a choice is
 * clamped and announced.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/scrolling/scroll_view.h"

namespace tarvil::inline engine {
namespace {

constexpr float kListGap = 4;

}  // namespace

TARVIL_REFLECT(Dropdown, Control) {
  TARVIL_FIELDS(caption, list, itemTemplate, maxListHeight, onValueChanged);
  TARVIL_STORED_PROPERTIES(Options, Value);
  TARVIL_METHODS(SetValue, SetValueWithoutNotify, Open, Close);
}

void Dropdown::SetOptions(List<String> texts) {
  options = texts.Copy();
  // Outside a scene the value is left alone, even if it does not fit these options.
  if (!IsInScene()) return;
  if (!options.HasIndex(value)) value = 0;
  Close();
  ShowCaption();
}

void Dropdown::AddOption(String text) {
  options.Add(std::move(text));
  ShowCaption();
}

void Dropdown::Set(int32_t index, Notify notify) {
  if (!IsInScene()) {
    // Kept unclamped, because the options may not have been read yet.
    value = index;
    return;
  }
  // With three options, index 7 becomes 2; with none, the result is 0. An equal value ends here
  // without an event.
  if (!Change(value, Clamp(index, 0, std::max(options.Count() - 1, 0)))) return;
  ShowCaption();
  if (notify == Notify::Yes) onValueChanged.Invoke(GetValue());
}

void Dropdown::ShowCaption() {
  if (caption) caption->SetText(options.HasIndex(value) ? options[value] : "");
}

void Dropdown::OnEnable() {
  Control::OnEnable();
  ShowCaption();
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  Close();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (AcceptsInput()) IsOpen() ? Close() : Open();
}

void Dropdown::Open() {
  if (IsOpen() || options.empty()) return;
  list->sceneObject->Show();
  for (int32_t index = 0; index < options.Count(); ++index) AddItem(index);
  // The rows must exist by now, since the list's height is measured from their parent.
  PlaceList();
  const auto view = list->sceneObject->GetComponentInChildren<ScrollView>();
  if (view && options.HasIndex(value)) view->ScrollTo(items.at(value));
}

void Dropdown::Close() {
  if (list) list->sceneObject->Hide();
  // Empties the member before any row is destroyed, so a nested call finds nothing left to
  // destroy.
  for (const auto& item : std::exchange(items, {})) {
    if (item) item->DestroyNow();
  }
}

void Dropdown::AddItem(int32_t index) {
  const auto item = Instantiate(itemTemplate, itemTemplate->sceneObject->GetParent());
  item->sceneObject->name = options[index];
  item->sceneObject->GetComponentInChildren<Text>()->SetText(options[index]);
  // Set before subscribing, so marking the current row does not count as a choice.
  item->SetOnWithoutNotify(index == value);
  item->onValueChanged.Subscribe(this, [this, index] {
    Close();
    SetValue(index);
  });
  item->sceneObject->Show();
  items.push_back(item->sceneObject);
}

void Dropdown::PlaceList() {
  const float height = std::min(itemTemplate->GetRectTransform()->GetParentRect()->PreferredHeight(), maxListHeight);
  // Window pixels divided by the scale give canvas units. A lower edge 300 pixels up at scale 2
  // leaves 150; a list of 200 plus the gap of 4 does not fit, so edge is 1 and the list goes
  // above.
  const float roomBelow = GetRectTransform()->ScreenRect().min.y / sceneObject->GetWorldScale().y;
  const float edge = height + kListGap > roomBelow ? 1 : 0;
  list->SetAnchors({0, edge}, {1, edge});
  // The pivot is on the side facing the control, so the list grows away from it.
  list->SetPivot({0.5f, 1 - edge});
  list->SetAnchoredPosition({0, edge > 0 ? kListGap : -kListGap});
  list->SetHeight(height);
}

}  // namespace tarvil::inline engine
