/*
 * Looks up translated texts in a table that lives as a world system and is filled from a packed
 * document when it is built. Each term holds one text per entry of kLanguages, and a single shared
 * index picks which of them Find returns. Changing the language only moves that index, saves the
 * name in the preferences and raises an event; the texts stay as they are.
 */
#include "engine/assets/terms.h"

#include <map>

#include "engine/assets/asset_library.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"

namespace tarvil::inline engine {
namespace {

constexpr std::string_view kLanguageKey = "Language";

// Gives nothing for a name that is not listed. The match is exact, so "english" does not find
// "English".
std::optional<size_t> LanguageIndex(std::string_view name) {
  const auto found = std::ranges::find(Terms::kLanguages, name, &Terms::LanguageInfo::name);
  if (found == Terms::kLanguages.end()) return std::nullopt;
  return found - Terms::kLanguages.begin();
}

struct TermTable : WorldSystem {
  TermTable() {
    const auto resources = AssetLibrary::Get().Resources();
    // Without resources the table starts empty, and Define can still fill it.
    if (!resources) return;
    const Json document = resources->GetArchive().ReadDocument(std::string(Terms::kPackedFile));
    for (const auto& [term, translations] : document.Members()) {
      auto& entry = texts[term];
      for (size_t i = 0; i < entry.size(); ++i) entry[i] = translations.Items().at(i).AsText();
    }
  }

  std::map<std::string, std::array<String, Terms::kLanguages.size()>, std::less<>> texts;
  // A name that is not in kLanguages, whether saved or from the device, ends as index 0, English.
  size_t language = LanguageIndex(Preferences::GetString(kLanguageKey, Device::Current().systemLanguage)).value_or(0);
  Event<> languageChanged;
};

TermTable& Table() { return World::System<TermTable>(); }

}  // namespace

String Terms::Find(std::string_view term) {
  const TermTable& table = Table();
  const auto found = table.texts.find(term);
  return found == table.texts.end() ? nullptr : found->second[table.language];
}

List<String> Terms::InCategory(std::string_view category) {
  // The slash keeps "Tips" from also matching a term such as "TipsExtra/first".
  const std::string prefix = fmt::format("{}/", category);
  auto terms = List<String>::Empty();
  for (const auto& [term, texts] : Table().texts) {
    if (term.starts_with(prefix)) terms.Add(term);
  }
  return terms;
}

List<String> Terms::Languages() {
  List<String> names;
  for (const LanguageInfo& language : kLanguages) names.Add(language.name);
  return names;
}

String Terms::Language() { return kLanguages[Table().language].name; }
String Terms::LanguageCode() { return kLanguages[Table().language].code; }

void Terms::SetLanguage(std::string_view name) {
  const auto index = LanguageIndex(name);
  if (!index) return;
  Preferences::SetString(kLanguageKey, name);
  // The new index is stored before the event, so handlers that call Find already get the new
  // texts. Choosing the current language again raises nothing.
  if (std::exchange(Table().language, *index) != *index) Table().languageChanged.Invoke();
}

Event<>& Terms::LanguageChanged() { return Table().languageChanged; }

void Terms::Define(std::string_view term, std::array<String, kLanguages.size()> texts) {
  Table().texts[std::string(term)] = std::move(texts);
}

}  // namespace tarvil::inline engine
