#pragma once

#include <string>
#include <string_view>

namespace tarvil::inline engine {

enum class PlatformKind { Desktop, Android, IPhone };

/// The machine and the program that runs on it. The fields are read from the system on first use; options and tests
/// may then change them. Main thread only.
struct Device {
  static Device& Current();

  /// A random id, made once and kept in the persistent folder. Empty when it cannot be kept.
  static std::string UniqueId();
  /// The English name of a locale's language: "Russian" for "ru_RU.UTF-8", "English" for "C".
  static std::string LanguageOf(const std::string& locale);
  /// A language named in English, as `LanguageOf` names it, in its own words: "Русский" for "Russian". The name
  /// itself for a language that no locale speaks.
  static std::string OwnNameOf(const std::string& language);

  /// "Linux", "Android" or "iPhone".
  std::string_view PlatformName() const;
  /// "Desktop" or "Handheld".
  std::string_view TypeName() const { return IsMobile() ? "Handheld" : "Desktop"; }
  bool IsMobile() const { return platform != PlatformKind::Desktop; }

  /// Chooses the way to sign in, and other branches that differ on phones.
  PlatformKind platform = PlatformKind::Desktop;
  std::string model;
  std::string name;
  std::string operatingSystem;
  int memoryMegabytes = 0;
  /// Ten times the version of OpenGL ES that the game draws with.
  int graphicsShaderLevel = 30;
  std::string orientation = "Landscape";
  bool supportsGyroscope = false;
  bool supportsLocationService = false;
  bool supportsVibration = false;

  /// The locale of numbers and dates, for `Culture::Of`.
  std::string locale;
  /// As `LanguageOf` gives it.
  std::string systemLanguage;

  std::string applicationIdentifier = "org.tarvil.game";
  std::string applicationVersion;
  bool isDebugBuild = false;
};

}  // namespace tarvil::inline engine
