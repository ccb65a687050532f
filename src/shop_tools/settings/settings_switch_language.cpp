/*
 * Fills a dropdown with the game's languages and turns a choice into a switch of the texts and an
 * update of the account. `languageData` joins the two names of a language: the dropdown knows the
 * label, while the texts and the server get the other name. Both directions go through the label's
 * text, so the labels must differ from one another.
 */
#include "shop_tools/settings/settings_switch_language.h"

#include "engine/assets/terms.h"
#include "network/protocol/user_api.h"

namespace tarvil::shop_tools {

TARVIL_RECORD(LanguageData, Record, textLabel, localizeCurrentLanguage)

TARVIL_REFLECT(SettingsSwitchLanguage, Component) {
  TARVIL_FIELDS(dropDownLanguage);
  TARVIL_METHODS(OnSwitchLanguage);
}

void SettingsSwitchLanguage::OnEnable() {
  // There is no OnDisable to unsubscribe, so the handler of the last opening is dropped here;
  // otherwise one choice would be handled once per opening. Clearing also removes any other
  // listener of this dropdown.
  dropDownLanguage->onValueChanged.Clear();
  dropDownLanguage->ClearOptions();
  languageData = List<Ref<LanguageData>>::Empty();
  // Each language is offered under its own name: a player who cannot read the current one still finds theirs.
  for (const Terms::LanguageInfo& language : Terms::kLanguages) {
    languageData.Add(MakeRef<LanguageData>(
        LanguageData{.textLabel = String(language.ownName), .localizeCurrentLanguage = String(language.name)}));
  }
  for (const Ref<LanguageData>& language : languageData) dropDownLanguage->AddOption(language->textLabel);
  SetCurrentLocalizationInDropdown();
  // Only after the selection above, so that showing the list sends nothing.
  dropDownLanguage->onValueChanged.Subscribe(this, &SettingsSwitchLanguage::OnSwitchLanguage);
}

void SettingsSwitchLanguage::SetCurrentLocalizationInDropdown() {
  const List<String> options = dropDownLanguage->GetOptions();
  if (options.Count() == 0) return;
  const String current = Terms::Language();
  for (const Ref<LanguageData>& language : languageData) {
    // A current language that is not in the list leaves the selection as it was.
    if (language->localizeCurrentLanguage != current) continue;
    for (int32_t index = 0; index < options.Count(); ++index) {
      if (options[index] == language->textLabel) dropDownLanguage->SetValue(index);
    }
  }
}

void SettingsSwitchLanguage::OnSwitchLanguage(int32_t index) {
  const List<String> options = dropDownLanguage->GetOptions();
  // Guards the lookup below against an index outside the options.
  if (!options.HasIndex(index)) return;
  for (const Ref<LanguageData>& language : languageData) {
    if (language->textLabel != options[index]) continue;
    Terms::SetLanguage(std::string(language->localizeCurrentLanguage));
    Network().Send(ClientApi::user::update, {.lang = language->localizeCurrentLanguage});
  }
}

}  // namespace tarvil::shop_tools
