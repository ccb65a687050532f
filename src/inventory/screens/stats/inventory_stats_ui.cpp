/*
 * Turns the fields of a reflected record into sliders or text, matched by field name. ForEachField
 * feeds both: the sliders take numeric fields that carry the attribute, the text takes bonuses
 * that have a localized term. The record of maxima must come first, since only it creates sliders;
 * plain values come next and update values last, because a plain fill clears them.
 */
#include "inventory/screens/stats/inventory_stats_ui.h"

#include "core/common/extensions.h"
#include "engine/base/text/format.h"
#include "engine/base/text/text.h"

namespace tarvil::inventory {
namespace {

/// Visits the fields that have a value, with optionals opened.
void ForEachField(Instance record, auto visit) {
  if (!record) return;
  for (const Member* member : record.type->Members()) {
    if (!member->IsField()) continue;
    // An unset optional is skipped and not read as 0, so the slider or label it belongs to keeps
    // its former state.
    if (const Value stored = member->Get(record); !stored.IsAbsent()) visit(*member, Value(stored.Unwrap()));
  }
}

std::optional<double> NumberIn(const Value& value) {
  if (value.Is<int32_t>()) return value.As<int32_t>();
  if (value.Is<float>()) return value.As<float>();
  return std::nullopt;
}

/// Empty for a value that is no bonus.
String DescribeBonus(const String& format, const Value& value) {
  // A flag has no number to insert, so its term is shown as it stands. False, 0 and negative
  // values fall through to the empty string.
  if (value.Is<bool>() && value.As<bool>()) return format;
  if (value.Is<int32_t>() && value.As<int32_t>() > 0) return Format(format, value.As<int32_t>());
  if (value.Is<float>() && value.As<float>() > 0) return Format(format, value.As<float>());
  return {};
}

/// Two bonuses share a row: one that is too long for its box wraps between them, never inside one.
String KeptWhole(const String& line) {
  constexpr std::string_view kNoBreakSpace = "\u00A0";
  std::string whole;
  // Bytes can be taken one by one, since in UTF-8 a space byte is never part of a longer
  // character. The replacement is longer than one byte and has to be appended as a string.
  for (const char character : std::string_view(line)) {
    if (character == ' ') {
      whole.append(kNoBreakSpace);
    } else {
      whole.push_back(character);
    }
  }
  return String(std::move(whole));
}

}  // namespace

TARVIL_REFLECT(InventorySlidersLevelUI, Component) { TARVIL_FIELDS(sliderTemplate, root); }
TARVIL_REFLECT(InventoryTextStats, Component) { TARVIL_FIELDS(textDescription); }
TARVIL_REFLECT(InventoryIntPatternText, Component) {
  TARVIL_FIELDS(textPattern, text);
  TARVIL_METHODS(Show, Hide);
}

void InventorySlidersLevelUI::SetInfo(Instance record, bool isMaxValues, bool isUpdateInfo) {
  ForEachField(record, [&](const Member& field, const Value& value) {
    const auto* attribute = field.Find<InventorySliderAttribute>();
    const std::optional<double> number = NumberIn(value);
    if (!attribute || !number) return;
    // The scale must be in place before the value is set below, as the slider writes its best
    // value into the text.
    if (isMaxValues) SetScale(field.name, *attribute, *number);

    // Matches by containment, not equality, so a slider named range would also take a field named
    // rangeBonus. The first slider that fits is used.
    const auto slider = sliders.Find([&](const auto& made) { return Contains(field.name, made->nameSlider); });
    if (slider) isUpdateInfo ? slider->SetUpdateUpValue(number) : slider->SetValue(number);
  });
}

void InventorySlidersLevelUI::SetScale(const String& fieldName, const InventorySliderAttribute& attribute,
                                       double maximum) {
  // Looked up by the exact name, so a second record of maxima rescales the existing sliders and
  // adds no duplicates.
  Handle<InventoryValueSlider> slider = SliderNamed(fieldName);
  if (!slider) {
    slider = sliders.Add(Extensions::CreateInstance(sliderTemplate, root));
    slider->AttributeInfo = attribute;
    slider->sceneObject->name = slider->nameSlider = fieldName;
  }
  slider->SetLocalizedName(Localization::GetInventoryStatsSlidersValues(fieldName));
  slider->SetWorstValue(0);
  slider->SetBestValue(maximum);
}

void InventorySlidersLevelUI::SetInfoComponentsLevels(Instance levels) {
  ForEachField(levels, [&](const Member& field, const Value& value) {
    // A level that is present but not a number shows as 0.
    if (const auto slider = SliderNamed(field.name)) slider->SetLevelUpdateThing(NumberIn(value).value_or(0));
  });
}

void InventorySlidersLevelUI::RemoveUpdateUpLabel() {
  for (const auto& slider : sliders) slider->RemoveUpdateValues();
}

Handle<InventoryValueSlider> InventorySlidersLevelUI::SliderNamed(const String& name) const {
  return sliders.Find([&](const auto& slider) { return slider->nameSlider == name; });
}

void InventoryTextStats::SetLocalizeStatsText(Instance record) {
  if (!record) return;
  List<String> lines;
  ForEachField(record, [&](const Member& field, const Value& value) {
    const String format =
        Localization::Get(fmt::format("{}/{}", LocalizationTerms::InventoryStatsValues, field.name), true);
    if (format.empty()) return;
    if (const String line = DescribeBonus(format, value); !line.empty()) lines.Add(KeptWhole(line));
  });
  SetText(Trim(FormatedStrings(lines)));
  // Has to follow SetText, which shows the object; without bonuses it is hidden again here.
  sceneObject->SetActive(!lines.empty());
}

String InventoryTextStats::FormatedStrings(const List<String>& lines) {
  std::string text;
  // Odd indexes end a row: of three bonuses the first two share a row and the third starts the
  // next. The space left at the end is trimmed by SetLocalizeStatsText.
  for (int i = 0; i < lines.Count(); ++i) text += lines[i].str() + (i % 2 == 1 ? " \n" : " ");
  return text;
}

void InventoryTextStats::SetText(const String& text) {
  textDescription->SetText(text);
  textDescription->sceneObject->Show();
  sceneObject->Show();
}

void InventoryIntPatternText::Show(int32_t value) {
  sceneObject->Show();
  text->SetText(Format(textPattern.ToString(), value));
}

}  // namespace tarvil::inventory
