#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/dropdown.h"

namespace tarvil::shop_tools {

struct LanguageData : Record {
  /// What the list shows.
  String textLabel;
  /// The name the game's texts know it by.
  String localizeCurrentLanguage;
};

/// The list of the game's languages. A choice takes effect at once, is remembered, and is sent to the server.
class SettingsSwitchLanguage : public Component {
 public:
  void OnSwitchLanguage(int32_t index);
  void SetCurrentLocalizationInDropdown();

  Handle<Dropdown> dropDownLanguage;

 private:
  void OnEnable() override;

  List<Ref<LanguageData>> languageData;
};

}  // namespace tarvil::shop_tools
