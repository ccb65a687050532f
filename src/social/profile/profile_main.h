#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/core/event.h"
#include "engine/scene/signal.h"
#include "network/records/player/profile.h"
#include "social/profile/profile_model_viewer.h"
#include "ui/bindings/record_views.h"
#include "ui/scenes/back_stack_memory.h"
#include "ui/scenes/preload_scene_base.h"

namespace tarvil::social {

/// Decides whose profile the screen shows, and tells the widgets, which fetch what they show themselves.
class ProfileMain : public ui::PreloadSceneBase {
 public:
  static String GetPlayerUUID();
  /// An empty uuid stands for the player's own profile.
  static bool IsMe(const String& playerUuid);
  void SetPlayerUUID(const String& uuid);
  void UpdatePlayerUUID() { SetPlayerUUID(GetPlayerUUID()); }
  void OnChange();
  static Ref<PlayerAppearanceInfo> ToPlayerAppearanceInfo(const Ref<UserAboutReply>& about);

  void OnEnterPreloadScene() override;
  void OnExitPreloadScene() override { OnChange(); }

  /// Asks for that player's profile, or for the own with an empty uuid, the next time the screen gains the focus.
  static void Request(const String& uuid);

  /// Whose profile to show next; empty for the player's own. Written by the openers.
  static inline String player_uuid;

  SignalString onPlayerUUID;
  ui::UniEventBool onIsMe;
  ui::UniEventString onMeUUID;
  ui::UniEventString onAnotherUUID;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Subscriptions enabledSubscriptions;

  static inline ui::BackStackMemory<String> shown;
};

/// Fetches a player's public record. A reply for a player who is no longer asked about is dropped.
class QueryAboutInfo : public Component {
 public:
  using UniEventUserAboutReply = ui::UniEvent<Ref<UserAboutReply>>;

  void Query(const String& uuid);
  void DebugSetValue();

  UniEventUserAboutReply onReply;

 private:
  Task<> Ask(String uuid, CancellationToken request);

  CancellationSource latest;
};

class UserAboutBindSourceUI : public ui::BindDataSourceUI<UserAboutReply> {};

/// A binding step: the text in capitals.
class UppercaseText : public Asset {
 public:
  String Convert(const String& text) const;
};

}  // namespace tarvil::social
