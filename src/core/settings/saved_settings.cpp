/*
 * Holds the shared settings record and moves it to and from the preferences. The first call to
 * InstanceProp loads it; Save writes the preferences first and then notifies subscribers, so they
 * run when the new values are already stored.
 */
#include "core/settings/saved_settings.h"

#include "core/settings/preferences_storage_repository.h"

namespace tarvil::inline core {

TARVIL_RECORD(SavedSettings, Record, isAcceptTermsOfUse, isSetSystemLanguage, musicVolume, soundVolume,
              sensitivityZoom2, sensitivityNoZoom2, inputMoveSmoothTime2, leftHandedLayout, frameRate, serverUrl,
              debugCustomId, debug, debugCustomToken, modeSelectionLastScene, autoConfigured, useDynamicResolution,
              alwaysUnloadScenes, smoothTransitionBetweenActiveScenes, preloadAllScenes, keepAllScenesInMemory,
              sceneTransitionInTime, sceneTransitionOutTime, sceneTransitionInPauseTime, sceneTransitionOutPauseTime)

TARVIL_REFLECT(SavedSettingsAsset, Asset) {
  TARVIL_FIELDS(Settings);
  TARVIL_METHODS(Load, Save);
}

Observable<Ref<SavedSettings>>& SavedSettings::InstanceProp() {
  static Observable<Ref<SavedSettings>> instance(Load());
  return instance;
}

Ref<SavedSettings> SavedSettings::Load() { return PreferencesStorageRepository::Instance().Load<SavedSettings>(); }

void SavedSettings::Save(const Ref<SavedSettings>& settings) {
  PreferencesStorageRepository::Instance().Save(*settings);
  // Settings are edited in place, so this is often the very reference already held; subscribers
  // must be told even though it compares equal.
  InstanceProp().Force(settings);
}

}  // namespace tarvil::inline core
