#pragma once

#include <array>
#include <string_view>

#include "engine/base/core/event.h"
#include "engine/base/data/list.h"
#include "engine/base/text/string.h"

namespace tarvil::inline engine {

/// The game's texts in each language, by term: "Common/repeat". They come from the `.terms.yaml` files.
class Terms {
 public:
  struct LanguageInfo {
    std::string_view name;
    std::string_view code;
  };
  /// In the order of the texts in the source files.
  static constexpr std::array<LanguageInfo, 2> kLanguages{{{"English", "en"}, {"Russian", "ru"}}};
  static constexpr std::string_view kPackedFile = "terms.json";

  /// The text in the current language; absent when there is no such term.
  static String Find(std::string_view term);
  /// The terms of a category ("Tips"), in alphabetical order.
  static List<String> InCategory(std::string_view category);

  static List<String> Languages();
  /// The one chosen last, also in an earlier run; else the device's; else English.
  static String Language();
  static String LanguageCode();
  /// Takes effect at once and is remembered. An unknown language changes nothing.
  static void SetLanguage(std::string_view name);
  static Event<>& LanguageChanged();

  /// Adds or replaces a term for as long as the world lasts.
  static void Define(std::string_view term, std::array<String, kLanguages.size()> texts);
};

}  // namespace tarvil::inline engine
