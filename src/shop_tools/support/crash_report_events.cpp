/*
 * Forwards errors and exceptions from the log to the crash reporter. The first component to be
 * created becomes the instance, stays across scene changes and runs Init, which sets the endpoint,
 * gathers the tags and only then starts listening to the log. Device and build tags are gathered
 * once, while the scene name is renewed for each report.
 */
#include "shop_tools/support/crash_report_events.h"

#include "core/settings/cloud_utils.h"
#include "engine/base/text/numbers.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace tarvil::shop_tools {

TARVIL_REFLECT(CrashReportEvents, Component) { TARVIL_FIELDS(buildInfoAsset, apiKey); }

namespace {

/// Where a machine's owner may name an endpoint that the scene leaves empty.
constexpr std::string_view kEndpointKey = "CrashReportEvents.apiKey";

}  // namespace

void CrashReportEvents::OnCreate() {
  // A second copy leaves before Init, so a message is not reported twice.
  if (instance) return sceneObject->Destroy();
  instance = this;
  sceneObject->MakePersistent();
  Init();
}

void CrashReportEvents::OnDestroy() {
  // A removed copy comes through here too and must not clear the instance that is still working.
  if (instance.Get() != this) return;
  // Stops listening first, as the listener's callback holds a bare pointer to this object.
  listener.reset();
  instance = nullptr;
}

void CrashReportEvents::Init() {
  if (apiKey.empty()) apiKey = Preferences::GetString(kEndpointKey);
  m_client = &CrashReporter::Get();
  m_client->SetEndpoint(std::string(apiKey));
  BuildTags();
  // Must run on the main thread and before the listener exists, because LogHandler compares
  // against this id.
  mainThread = std::this_thread::get_id();
  listener =
      std::make_unique<LogListener>([this](LogLevel level, std::string_view text) { LogHandler(level, text, {}); });
}

void CrashReportEvents::BuildTags() {
  const Device& device = Device::Current();
  // Starts from an empty map, so a repeated call keeps no tags from the previous one.
  m_tags = {};
  m_tags["Device-Model"] = device.model;
  m_tags["Device-Name"] = device.name;
  m_tags["DeviceType"] = std::string(device.TypeName());
  m_tags["OSVersion"] = device.operatingSystem;
  m_tags["Platform"] = std::string(device.PlatformName());
  m_tags["Orientation"] = device.orientation;
  const bool isAndroid = device.platform == PlatformKind::Android;
  if (buildInfoAsset) m_tags["DateBuild"] = buildInfoAsset->dateBuild;
  // On Android the version comes from the build info asset, and without that asset the tag is left
  // out; other platforms use the device's application version.
  if (!isAndroid) {
    m_tags["Version"] = device.applicationVersion;
  } else if (buildInfoAsset) {
    m_tags["Version"] = buildInfoAsset->androidVersion;
  }
  if (buildInfoAsset && buildInfoAsset->applicationBuildInfo) {
    m_tags["BundleVersion"] = buildInfoAsset->applicationBuildInfo->buildNumber;
  }
  m_tags["BundleIdentifier"] = device.applicationIdentifier;
  m_tags["TarvilVersion"] = std::string(CloudUtils::GetCloudBuildManifest()->engineVersion);
  m_tags["SupportsGyroscope"] = FormatBool(device.supportsGyroscope);
  m_tags["SupportsLocationService"] = FormatBool(device.supportsLocationService);
  m_tags["SupportsVibration"] = FormatBool(device.supportsVibration);
  m_tags["Locale"] = device.systemLanguage;
  m_tags["IsDebug"] = FormatBool(device.isDebugBuild);
}

// The log is written from every thread; the tags and the scene belong to the main one.
void CrashReportEvents::LogHandler(LogLevel level, std::string_view text, std::string_view stackTrace) {
  // Messages from other threads are dropped, not queued for later.
  if (!m_client || std::this_thread::get_id() != mainThread) return;
  if (level != LogLevel::Error && level != LogLevel::Exception) return;
  m_tags.Remove("sceneName");
  const Handle<Scene> scene = World::Current().ActiveScene();
  // With no active scene the tag is present but empty.
  m_tags["sceneName"] = scene ? std::string(scene->name) : std::string();
  m_client->Send({.kind = level == LogLevel::Error ? CrashReport::Kind::Error : CrashReport::Kind::Exception,
                  .text = std::string(text),
                  .stackTrace = std::string(stackTrace),
                  .tags = m_tags});
}

}  // namespace tarvil::shop_tools
