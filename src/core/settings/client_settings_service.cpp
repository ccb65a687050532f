/*
 * Keeps part of the local settings in step with the copy stored in the account. Local changes are
 * turned into JSON and sent, and text from the account is parsed, applied and saved. The last text
 * sent or received is remembered, so that the same content does not go round again. A flag also
 * blocks sending while received settings are being saved.
 */
#include "core/settings/client_settings_service.h"

#include "core/game_state/lobby_authorization_service.h"
#include "engine/base/core/log.h"
#include "network/client/network_controller.h"
#include "network/json/custom_importers.h"
#include "network/protocol/account_api.h"
#include "network/protocol/user_api.h"

namespace tarvil::inline core {

namespace {

using ClientSettings = ClientSettingsService::ClientSettings;

Ref<ClientSettings> TryParse(const String& text) {
  try {
    const Json json = Json::Parse(text);
    // Text can be valid JSON and still be a number or a list. The exception is caught just below,
    // so such text is logged and gives null like any other unreadable text.
    if (!json.IsObject()) throw FormatError("not an object");
    return FromJson<Ref<ClientSettings>>(json);
  } catch (const FormatError& error) {
    Log::Error("The account's settings cannot be read: {}", error.what());
    return nullptr;
  }
}

}  // namespace

TARVIL_RECORD(ClientSettings, Record, frameRate, musicVolume, soundVolume, sensitivityZoom, sensitivityNoZoom,
              inputMoveSmoothTime, leftHandedLayout)

ClientSettings ClientSettings::From(const SavedSettings& saved) {
  return {
      .frameRate = saved.frameRate,
      .musicVolume = saved.musicVolume,
      .soundVolume = saved.soundVolume,
      .sensitivityZoom = saved.sensitivityZoom2,
      .sensitivityNoZoom = saved.sensitivityNoZoom2,
      .inputMoveSmoothTime = saved.inputMoveSmoothTime2,
      .leftHandedLayout = saved.leftHandedLayout,
  };
}

// The mirror of From, and the two have to name the same fields. One missing here would keep its
// local value, and the next push would write that over the account's.
void ClientSettings::ApplyTo(SavedSettings& saved) const {
  saved.frameRate = frameRate;
  saved.musicVolume = musicVolume;
  saved.soundVolume = soundVolume;
  saved.sensitivityZoom2 = sensitivityZoom;
  saved.sensitivityNoZoom2 = sensitivityNoZoom;
  saved.inputMoveSmoothTime2 = inputMoveSmoothTime;
  saved.leftHandedLayout = leftHandedLayout;
}

void ClientSettingsService::Init() {
  SavedSettings::InstanceProp().Subscribe(this, &ClientSettingsService::OnLocalSettingsChanged);
  LobbyAuthorizationService::Get().AddAuthorizedChangeListener({this, [this](bool flag) { authorized = flag; }});
  Network().AddEventListener(ClientEvents::account::account_info, Handler<&ClientSettingsService::OuAccountInfo>(this));
  Network().AddEventListener(ClientEvents::account::account_info_change,
                             Handler<&ClientSettingsService::OuAccountInfoChange>(this));
}

void ClientSettingsService::OnLocalSettingsChanged(const Ref<SavedSettings>& settings) {
  // The save in SetClientSettingsFromServer can lead back here. Without this check, what was just
  // received could be sent straight back to the server.
  if (!inSave) PushSettingsToServer(*settings);
}

void ClientSettingsService::OuAccountInfo(const Ref<AccountInfo>& account) {
  // An account without settings is treated as having empty text, which makes this device's
  // settings the account's first ones.
  SetClientSettingsFromServer(account->settings ? account->settings->clientSettings : "");
}

void ClientSettingsService::OuAccountInfoChange(const Ref<AccountInfoChanged>& change) {
  // Null means that this change does not concern the client's settings. Empty text is different:
  // it goes on and leads to a push of the local ones.
  if (!change->settings || change->settings->clientSettings.IsNull()) return;
  SetClientSettingsFromServer(change->settings->clientSettings);
}

void ClientSettingsService::SetClientSettingsFromServer(const String& text) {
  if (clientSettingsCache && *clientSettingsCache == text) return;
  if (text.empty()) return PushSettingsToServer(*SavedSettings::Instance());
  // Remembered before parsing, so unreadable text is logged once and not again each time the same
  // text arrives.
  clientSettingsCache = text;
  const Ref<ClientSettings> received = TryParse(text);
  if (!received) return;

  received->ApplyTo(*SavedSettings::Instance());
  inSave = true;
  // Clears the flag even if saving throws. Left set, it would stop local changes from being sent
  // from then on.
  const ScopeGuard saved([this] { inSave = false; });
  SavedSettings::Save();
}

void ClientSettingsService::PushSettingsToServer(const SavedSettings& settings) {
  // Returns before the cache is touched, so that settings which were not sent are not taken for
  // sent ones later.
  if (!authorized) return;
  const String text = ToJson(ClientSettings::From(settings)).Dump();
  // Compares only the shared fields, as text. A save that changes just isSetSystemLanguage gives
  // the same text as the last push and sends nothing.
  if (clientSettingsCache && *clientSettingsCache == text) return;
  // Stored before sending, so if the server reports the same text back as an account change, it is
  // recognised and dropped.
  clientSettingsCache = text;
  Network().Send(ClientApi::user::update, {.clientSettings = text});
}

}  // namespace tarvil::inline core
