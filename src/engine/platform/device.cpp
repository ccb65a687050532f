/*
 * Describes the machine from environment variables, system calls and files, and names languages
 * with ICU. The description is built once and then shared by reference, so a change made by one
 * caller is seen by the others. The id is not part of it: each call reads it from the persistent
 * folder, and makes and stores one when the file gives nothing.
 */
#include "engine/platform/device.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <span>

#include <sys/utsname.h>
#include <unicode/locid.h>
#include <unistd.h>

#include "engine/base/core/errors.h"
#include "engine/base/text/text.h"
#include "engine/platform/folders.h"

namespace tarvil::inline engine {
namespace {

#ifdef NDEBUG
constexpr bool kIsDebugBuild = false;
#else
constexpr bool kIsDebugBuild = true;
#endif

constexpr int64_t kMegabyte = 1024 * 1024;
constexpr size_t kIdLength = 32;

/// The user's locale for one category, without its encoding.
std::string LocaleFor(const char* category) {
  // The order is that of POSIX: "LC_ALL" overrides the category, and "LANG" is the last resort. An
  // empty variable counts as unset.
  for (const char* variable : {"LC_ALL", category, "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string locale = Split(value, '.').front();
    // A plain "C" is a choice too, so the search stops here: with LC_ALL=C and LANG=ru_RU.UTF-8
    // the result is "en_US", not "ru_RU".
    if (locale == "C" || locale == "POSIX") break;
    return locale;
  }
  return "en_US";
}

// A file that is missing or cannot be read leaves `model` empty, which leads to the fallback like
// a blank name does.
std::string ModelOr(const char* fallback) {
  std::string model;
  std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), model);
  return IsBlank(model) ? fallback : Trim(model);
}

Device ReadFromSystem() {
  utsname system{};
  uname(&system);
  // Memory is pages times page size: 2,097,152 pages of 4,096 bytes make 8,192 megabytes.
  return {.model = ModelOr(system.machine),
          .name = system.nodename,
          .operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
          .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte),
          .locale = LocaleFor("LC_NUMERIC"),
          .systemLanguage = Device::LanguageOf(LocaleFor("LC_MESSAGES")),
          .applicationVersion = TARVIL_VERSION,
          .isDebugBuild = kIsDebugBuild};
}

// Not drawn from `Random`, which can be seeded and foreseen.
std::string NewId() {
  // Each draw adds eight hexadecimal digits, so four draws fill the id. The padding with zeros
  // keeps a small number from shortening it.
  std::random_device entropy;
  std::string id;
  while (id.size() < kIdLength) id += fmt::format("{:08x}", entropy());
  return id;
}

}  // namespace

Device& Device::Current() {
  static Device device = ReadFromSystem();
  return device;
}

std::string Device::UniqueId() {
  const Path file = Folders::Persistent() / "device-id";
  // A missing file and one with nothing but blanks are treated alike: a new id is made.
  std::string id = Trim(DecodeUtf8(ReadFile(file).value_or("")));
  if (!id.empty()) return id;

  id = NewId();
  // The folder may not exist yet, so it is prepared before the write. An id that could not be
  // stored is not handed out, because the next call would give a different one.
  const bool kept = Guarded([&] {
    Folders::PreparePersistent();
    ReplaceFile(file, id);
  });
  return kept ? id : "";
}

std::string Device::LanguageOf(const std::string& locale) {
  const icu::Locale place(locale.c_str());
  icu::UnicodeString display;
  std::string name;
  place.getDisplayLanguage(icu::Locale::getEnglish(), display).toUTF8String(name);
  // ICU gives back the language code itself when it has no name for it, so a name equal to the
  // code means an unknown language.
  const bool known = !name.empty() && name != place.getLanguage() && *place.getLanguage();
  return known ? name : "English";
}

std::string Device::OwnNameOf(const std::string& language) {
  int32_t count = 0;
  const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
  for (const icu::Locale& place : std::span(locales, count)) {
    icu::UnicodeString display;
    std::string english;
    place.getDisplayLanguage(icu::Locale::getEnglish(), display).toUTF8String(english);
    // The first locale that speaks the language decides the spelling.
    if (english != language) continue;
    icu::UnicodeString own;
    place.getDisplayLanguage(place, own);
    // Many languages write their own name in small letters, which a list of names shows capitalised.
    const int32_t firstLength = U16_LENGTH(own.char32At(0));
    // The first character may take two UTF-16 units, and its capital may differ in length, so it
    // is replaced as a string. The locale matters as well: Turkish "i" becomes "İ".
    icu::UnicodeString first = own.tempSubString(0, firstLength);
    own.replace(0, firstLength, first.toUpper(place));
    std::string name;
    return own.toUTF8String(name);
  }
  return language;
}

std::string_view Device::PlatformName() const {
  if (platform == PlatformKind::Android) return "Android";
  return platform == PlatformKind::IPhone ? "iPhone" : "Linux";
}

}  // namespace tarvil::inline engine
