/*
 * Edits a line or block of text held as code points, with `caret` and `anchor` as the two ends of
 * the selection. Typing, pasting and deleting all go through `ReplaceSelection`, which filters the
 * input with `Admit`, moves the caret, refreshes the label and then raises the change event. Keys
 * become a shortcut, a new caret place or an edit, in that order. Focus is held by the
 * `InputSystem`, and the caret is shown only while this field has it.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/async/time.h"
#include "engine/base/text/text.h"
#include "engine/ui/canvas/scene_forms.h"
#include "engine/ui/input/input_system.h"

namespace tarvil::inline engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr char32_t kMask = 0x2022;
constexpr char32_t kDelete = 0x7F;

// The character limit counts UTF-16 units, while caret places count code points; a character above
// 0xFFFF is one place but two units.
int Utf16Units(char32_t character) { return character > 0xFFFF ? 2 : 1; }

}  // namespace

TARVIL_REFLECT(InputContent) { NameEnumerators(type, {"any", "integer", "password"}); }

TARVIL_REFLECT(InputField, Control) {
  TARVIL_FIELDS(label, placeholder, whenFocused, characterLimit, content, multiline, caretColor, onValueChanged,
                onEndEdit, onSubmit);
  TARVIL_STORED_PROPERTIES(Text);
  TARVIL_METHODS(SetText, SetTextWithoutNotify, Clear, Focus, Unfocus);
}

String InputField::GetText() const { return FromCodePoints(characters); }

void InputField::Set(std::string_view value, Notify notify) {
  if (!IsInScene()) {
    // Stored unfiltered, because the limit and the kind of content may not have been read yet.
    characters = ToCodePoints(value);
    return;
  }
  if (!Change(characters, Admit(value, U"", U""))) return;
  caret = anchor = static_cast<int>(characters.size());
  Show();
  if (notify == Notify::Yes) onValueChanged.Invoke(GetText());
}

// As much of `typed` as may stand between the two.
std::u32string InputField::Admit(std::string_view typed, std::u32string_view before, std::u32string_view after) const {
  int length = Utf16Length(FromCodePoints(before)) + Utf16Length(FromCodePoints(after));
  std::u32string admitted;
  for (char32_t character : ToCodePoints(typed)) {
    if (character == '\t' || (character == '\n' && !multiline)) character = ' ';
    // Drops a carriage return, so a pasted "\r\n" yields a single line break, or a single space in
    // a one-line field.
    if ((character < ' ' && character != '\n') || character == kDelete) continue;
    if (content == InputContent::Integer) {
      const bool isSign = character == '-' && before.empty() && admitted.empty();
      // A minus may only come first, and nothing may go in front of one that is already there.
      if (after.starts_with('-') || !(isSign || (character >= '0' && character <= '9'))) continue;
    }
    length += Utf16Units(character);
    // Stops rather than skips, so what is admitted has no gap. With limit 5, "ab" before and "c"
    // after, typing "xyz" admits "xy".
    if (characterLimit > 0 && length > characterLimit) break;
    admitted += character;
  }
  return admitted;
}

void InputField::ReplaceSelection(std::string_view typed) {
  const std::u32string before = characters.substr(0, std::min(caret, anchor));
  const std::u32string after = characters.substr(std::max(caret, anchor));
  const std::u32string admitted = Admit(typed, before, after);
  const bool changed = Change(characters, before + admitted + after);
  MoveCaret(static_cast<int>(before.size() + admitted.size()), false);
  Show();
  // Raised last, so a listener sees the new text, caret and label.
  if (changed) onValueChanged.Invoke(GetText());
}

void InputField::Erase(int towards) {
  // With nothing selected, one character is selected first. At the start or end of the text the
  // clamp in `MoveCaret` leaves the selection empty, and nothing is erased.
  if (caret == anchor) MoveCaret(caret + towards, true);
  ReplaceSelection("");
}

void InputField::MoveCaret(int place, bool extends) {
  // Callers may pass a place one step outside the text, as `PlaceAfterKey` does.
  caret = std::clamp(place, 0, static_cast<int>(characters.size()));
  if (!extends) anchor = caret;
  // Restarts the blink, so the caret is lit right after each move.
  blinkStart = Time::UnscaledNow();
  ShowCaret();
}

void InputField::SelectAll() {
  anchor = 0;
  MoveCaret(static_cast<int>(characters.size()), true);
}

bool InputField::IsFocused() const { return InputSystem::Get().GetFocus() == this; }

void InputField::Focus() {
  if (!AcceptsInput() || IsFocused()) return;
  InputSystem::Get().SetFocus(this);
  MoveCaret(static_cast<int>(characters.size()), false);
  Show();
}

void InputField::Unfocus() {
  if (IsFocused()) InputSystem::Get().SetFocus(nullptr);
}

void InputField::OnFocusLost() {
  Show();
  onEndEdit.Invoke(GetText());
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  Focus();
  // `Focus` has put the caret at the end if the field was not focused; only pointers with an id
  // above `kFirstKey` then move it to the point pressed.
  if (IsFocused() && label && event.pointerId > PointerEvent::kFirstKey)
    MoveCaret(label->PlaceAt(event.position), false);
}

void InputField::OnDrag(const PointerEvent& event) {
  // Extending keeps the anchor where it was, so dragging selects from there.
  if (IsFocused() && label) MoveCaret(label->PlaceAt(event.position), true);
}

void InputField::OnTextTyped(std::string_view typed) { ReplaceSelection(typed); }

void InputField::OnKey(std::string_view name, KeyModifiers modifiers) {
  // A combination that is no shortcut goes on, so control with an arrow key still moves the caret.
  if (modifiers.control && RunShortcut(name)) return;
  if (const auto place = PlaceAfterKey(name, modifiers.shift)) return MoveCaret(*place, modifiers.shift);
  if (name == "backspace") return Erase(-1);
  if (name == "delete") return Erase(1);
  if (name == "escape" || name == "tab") return Unfocus();
  if (name != "return" && name != "keypad enter") return;

  if (multiline) return ReplaceSelection("\n");
  // The edit ends first, so that a listener may take the field up again, as the chat does for the next message.
  Unfocus();
  onSubmit.Invoke(GetText());
}

bool InputField::RunShortcut(std::string_view name) {
  InputSystem& input = InputSystem::Get();
  if (name == "a") {
    SelectAll();
  } else if (name == "v") {
    ReplaceSelection(input.readClipboard());
  } else if (name == "c" || name == "x") {
    // Counts as handled although nothing is copied, so the key goes no further. Password text is
    // not copied.
    if (caret == anchor || content == InputContent::Password) return true;
    input.writeClipboard(FromCodePoints(characters.substr(std::min(caret, anchor), std::abs(caret - anchor))));
    if (name == "x") ReplaceSelection("");
  } else {
    return false;
  }
  return true;
}

std::optional<int> InputField::PlaceAfterKey(std::string_view name, bool extends) const {
  const bool collapses = caret != anchor && !extends;
  // Without shift, an arrow key first collapses a selection to its edge: with 2 to 5 selected,
  // left goes to 2 and right to 5.
  if (name == "left") return collapses ? std::min(caret, anchor) : caret - 1;
  if (name == "right") return collapses ? std::max(caret, anchor) : caret + 1;
  if (name == "home") return 0;
  if (name == "end") return static_cast<int>(characters.size());
  if (label && (name == "up" || name == "down")) return label->PlaceOnOtherLine(caret, name == "up" ? -1 : 1);
  return std::nullopt;
}

void InputField::Show() {
  if (placeholder) placeholder->SetActive(characters.empty());
  if (whenFocused) whenFocused->SetActive(IsFocused());
  if (!label) return;
  // One mask character per code point, so caret places are the same in the label as in the text.
  label->SetText(content == InputContent::Password ? FromCodePoints(std::u32string(characters.size(), kMask))
                                                   : GetText().str());
  ShowCaret();
}

void InputField::ShowCaret() {
  if (!label) return;
  // Lit for the first half of each period: at 0.3 seconds it shows, at 0.7 it does not.
  const bool isLit = std::fmod(Time::UnscaledNow() - blinkStart, kBlinkSeconds) < kBlinkSeconds / 2;
  label->SetCaret(IsFocused() ? std::optional(TextCaret{caret, anchor, isLit, caretColor}) : std::nullopt);
}

void InputField::OnEnable() {
  Control::OnEnable();
  Show();
}

void InputField::OnDisable() {
  Control::OnDisable();
  Unfocus();
}

void InputField::OnUpdate() {
  if (!IsFocused()) return;
  // Runs on each update to keep the blink going, and gives up focus once the field or a group
  // above it stops accepting input.
  AcceptsInput() ? ShowCaret() : Unfocus();
}

}  // namespace tarvil::inline engine
