/*
 * Keeps one value of an enumeration, shows its localized name and takes a new value from a toggle
 * window. The enumerator's name is the key throughout: it is localized for the label, marks the
 * item in the window, and comes back through `OnSelect` to be turned into a value again. A choice
 * by the player ends in `Switch`, the same path that code uses to set the value.
 */
#pragma once

#include "core/localization/localization.h"
#include "engine/base/core/log.h"
#include "engine/reflect/enums.h"
#include "network/records/social/clans.h"
#include "network/records/social/groups.h"
#include "social/selection/window_toggle_select.h"
#include "ui/formatters/text_processors.h"

namespace tarvil::social {

/// Shows a value of an enumeration, and lets the player choose another in a window.
template <class Enum>
class EnumSelectBase : public Component {
 public:
  void Switch(Enum value) {
    CurrentType = value;
    labelText->SetText(GetLocalization(EnumName(value)));
  }

  void ShowWindow() {
    const auto items = EnumValues<Enum>().Select([this](Enum value) {
      return WindowToggleItemData{.enumName = EnumName(value), .localizedLabel = GetLocalization(EnumName(value))};
    });
    windowToggleSelect->SetHeaderText(headerText);
    // The window holds a single callback, so each opening claims it for this selector.
    windowToggleSelect->OnSelect = {this, &EnumSelectBase::Choose};
    windowToggleSelect->ShowWindow(items, false, EnumName(CurrentType));
  }

  virtual String GetLocalization(const String& name) const { return processorLocalize->Format(name); }

  static void Describe(TypeBuilder<EnumSelectBase>& type) {
    using Self = EnumSelectBase;
    type.template Bases<Component>();
    TARVIL_FIELDS(headerText, windowToggleSelect, labelText, processorLocalize);
    TARVIL_METHODS(Switch, ShowWindow);
  }

  LString headerText;
  Handle<WindowToggleSelect> windowToggleSelect;
  Handle<Text> labelText;
  Ref<ui::TextProcessorLocalize> processorLocalize;
  Enum CurrentType{};

 private:
  void Choose(const String& name) {
    Log::Info("{}", name);
    // The name is one that `ShowWindow` took from `EnumName`, so it maps back to a value.
    Switch(EnumFromName<Enum>(name).value());
  }
};

class ClanModeSelect : public EnumSelectBase<ClanEntryType> {};
class GroupModeSelect : public EnumSelectBase<GroupMode> {};

}  // namespace tarvil::social
