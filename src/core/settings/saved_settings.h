#pragma once

#include "engine/assets/asset.h"
#include "engine/base/core/observable.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline core {

/// The player's settings on this device. Change the current record in place, then `Save`.
struct SavedSettings : Record {
  static constexpr float kSensitivityZoomMin = 1;
  static constexpr float kSensitivityZoomMax = 12;
  static constexpr float kSensitivityNoZoomMin = 1;
  static constexpr float kSensitivityNoZoomMax = 12;
  static constexpr float kInputMoveSmoothTimeMin = 1;
  static constexpr float kInputMoveSmoothTimeMax = 8;
  static constexpr float kMusicVolumeMin = 0;
  static constexpr float kMusicVolumeMax = 1;
  static constexpr float kSoundVolumeMin = 0;
  static constexpr float kSoundVolumeMax = 1;

  static Ref<SavedSettings> Instance() { return InstanceProp().Get(); }
  /// Subscribers get the current record at once, and again on every save.
  static Observable<Ref<SavedSettings>>& InstanceProp();

  /// A new record, as it is stored.
  static Ref<SavedSettings> Load();
  static void Save(const Ref<SavedSettings>& settings);
  static void Save() { Save(Instance()); }

  bool isAcceptTermsOfUse = false;
  /// The chat region has been chosen by the system's language.
  bool isSetSystemLanguage = false;
  float musicVolume = 1;
  float soundVolume = 0.3f;
  float sensitivityZoom2 = 2.21f;
  float sensitivityNoZoom2 = 3.75f;
  float inputMoveSmoothTime2 = 3.1f;
  bool leftHandedLayout = false;
  int32_t frameRate = 30;
  /// The server domain chosen in the developer's window; empty for the default.
  String serverUrl;
  String debugCustomId;
  bool debug = false;
  /// Always empty: a token is a secret, and is never stored.
  String debugCustomToken;
  String modeSelectionLastScene;
  /// The first run's choices for this device have been made.
  bool autoConfigured = false;
  bool useDynamicResolution = true;
  bool alwaysUnloadScenes = false;
  bool smoothTransitionBetweenActiveScenes = true;
  bool preloadAllScenes = true;
  bool keepAllScenesInMemory = false;
  float sceneTransitionInTime = 0.7f;
  float sceneTransitionOutTime = 0.7f;
  float sceneTransitionInPauseTime = 0;
  float sceneTransitionOutPauseTime = 0;
};

/// Lets a scene's bindings load and save the settings.
class SavedSettingsAsset : public Asset {
 public:
  void Load() { Settings = SavedSettings::Load(); }
  void Save() const { SavedSettings::Save(Settings); }

  Ref<SavedSettings> Settings;
};

}  // namespace tarvil::inline core
