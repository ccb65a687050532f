#include "engine/ui/text/localized_text.h"

#include "engine/assets/asset.h"
#include "engine/assets/terms.h"
#include "engine/ui/text/text.h"

namespace tarvil::inline engine {

TARVIL_REFLECT(LocalizedText, Component) {
  TARVIL_FIELDS(parameters, onLocalized);
  TARVIL_STORED_PROPERTIES(Term);
  TARVIL_METHODS(SetTerm, SetParameter, SetValue);
  // Under its own name it would clash with the label's in every binding.
  type.Method<&Self::SetNumber>("SetValue");
  type.Mark("term", IsTerm{});
}

TARVIL_REFLECT(LanguageChooser, Component) { TARVIL_METHODS(Choose); }

void LanguageChooser::Choose(String language) { Terms::SetLanguage(language); }

void LocalizedText::SetTerm(String value) {
  term = std::move(value);
  Show();
}

void LocalizedText::SetParameter(String name, String value) {
  parameters[name] = std::move(value);
  Show();
}

void LocalizedText::SetNumber(int32_t value) { SetValue(std::to_string(value)); }

// In one pass, so that braces in a value, which may be a player's name, are never taken for a parameter.
String LocalizedText::Translation() const {
  const String pattern = Terms::Find(term).Or(term);
  std::string text;
  for (std::string_view rest = pattern; !rest.empty();) {
    const size_t close = rest.front() == '{' ? rest.find('}') : std::string_view::npos;
    const String* value = close == std::string_view::npos ? nullptr : parameters.Find(rest.substr(1, close - 1));
    text += value ? std::string_view(*value) : rest.substr(0, 1);
    rest.remove_prefix(value ? close + 1 : 1);
  }
  return text;
}

void LocalizedText::OnEnable() {
  subscriptions += Terms::LanguageChanged().Subscribe(this, &LocalizedText::Show);
  Show();
}

void LocalizedText::Show() {
  if (term.empty() || !IsEnabled() || !sceneObject->GetScene()) return;
  const String text = Translation();
  if (const auto label = GetComponent<Text>()) label->SetText(text);
  onLocalized.Invoke(text);
}

}  // namespace tarvil::inline engine
