#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/controls/control.h"
#include "engine/ui/text/text.h"

namespace tarvil::inline engine {

enum class InputContent : int32_t { Any, Integer, Password };

/// A box to type in, with a caret, a selection and the clipboard.
class InputField : public Control, public IDragHandler, public IKeyboardHandler {
 public:
  String GetText() const;
  void SetText(String value) { Set(value, Notify::Yes); }
  void SetTextWithoutNotify(String value) { Set(value, Notify::No); }
  void Clear() { SetText(""); }
  void SetCharacterLimit(int32_t value) { characterLimit = value; }

  bool IsFocused() const;
  void Focus();
  void Unfocus();
  void SelectAll();

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnKey(std::string_view name, KeyModifiers modifiers) override;
  void OnTextTyped(std::string_view typed) override;
  void OnFocusLost() override;

  Handle<Text> label;
  /// Shown while the text is empty.
  Handle<SceneObject> placeholder;
  Handle<SceneObject> whenFocused;
  /// In 16-bit units, as the servers count; 0 for none.
  int32_t characterLimit = 0;
  InputContent content = InputContent::Any;
  /// Return then starts a new line.
  bool multiline = false;
  Color caretColor;

  SignalString onValueChanged;
  /// When the focus goes, for whatever reason.
  SignalString onEndEdit;
  /// On Return, before `onEndEdit`.
  SignalString onSubmit;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void Set(std::string_view value, Notify notify);
  std::u32string Admit(std::string_view typed, std::u32string_view before, std::u32string_view after) const;
  void ReplaceSelection(std::string_view typed);
  void Erase(int towards);
  bool RunShortcut(std::string_view name);
  std::optional<int> PlaceAfterKey(std::string_view name, bool extends) const;
  void MoveCaret(int place, bool extends);
  void Show();
  void ShowCaret();

  std::u32string characters;
  int caret = 0;
  int anchor = 0;
  double blinkStart = 0;
};

}  // namespace tarvil::inline engine
