/*
 * Chooses device-dependent settings once, then keeps the display's frame rate in step with the
 * saved one through a subscription that runs at once and on every save.
 */
#include "core/settings/settings_service.h"

#include "core/settings/saved_settings.h"
#include "engine/base/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/window/display.h"

namespace tarvil::inline core {

namespace {

/// Megabytes; with more, scenes stay in memory.
constexpr int kMinMemorySize = 1500;

void ApplyFrameRate(const Ref<SavedSettings>& settings) {
  Display::Get().vSyncCount = 0;
  Display::Get().targetFrameRate = settings->frameRate;
}

}  // namespace

SetupService::SetupService() {
  const Ref<SavedSettings> settings = SavedSettings::Instance();
  // The flag is saved together with the choices, so later runs leave the player's own changes
  // alone.
  if (settings->autoConfigured) return;
  const Device& device = Device::Current();
  Log::Info("systemMemorySize = {}", device.memoryMegabytes);
  // The comparison is strict: exactly 1500 gives false.
  settings->keepAllScenesInMemory = device.memoryMegabytes > kMinMemorySize;
  settings->useDynamicResolution = device.platform != PlatformKind::IPhone;
  settings->autoConfigured = true;
  SavedSettings::Save();
}

void SettingsService::Init() { SavedSettings::InstanceProp().Subscribe(this, &ApplyFrameRate); }

}  // namespace tarvil::inline core
