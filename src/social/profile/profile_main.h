#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/core/event.h"
#include "engine/scene/signal.h"
#include "inventory/viewer/viewer_character_model.h"
#include "network/records/player/profile.h"
#include "ui/bindings/record_views.h"
#include "ui/scenes/preload_scene_base.h"

namespace tarvil::social {

/// What a player's character wears and holds; absent names are none.
struct PlayerAppearanceInfo : Record {
  bool operator==(const PlayerAppearanceInfo& other) const;
  int32_t Hash() const;

  String armor;
  String armorCamouflage;
  String gun;
  String gunCamouflage;
  String addonName;
};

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

  void OnEnterPreloadScene() override { UpdatePlayerUUID(); }
  void OnExitPreloadScene() override { OnChange(); }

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
};

/// Fetches a player's public record. A reply for a player who is no longer asked about is dropped.
class QueryAboutInfo : public Component {
 public:
  using UniEventUserAboutReply = ui::UniEvent<Ref<UserAboutReply>>;

  void Query(const String& uuid);
  void DebugSetValue();

  UniEventUserAboutReply onReply;

 private:
  Task<> Ask(String uuid, int32_t request);

  int32_t latestRequest = 0;
};

class UserAboutBindSourceUI : public ui::BindDataSourceUI<UserAboutReply> {};

/// A binding step: the text in capitals.
class UppercaseText : public Asset {
 public:
  String Convert(const String& text) const;
};

/// Shows another player's character in a viewer of the screen's own. Only the latest request completes.
class ProfileModelViewer : public Component {
 public:
  Task<> SetCurrentUserModel();
  void SetModel(const Ref<PlayerAppearanceInfo>& info);
  Task<> SetModelAsync(String armor, String armorCamouflage, String gun, String gunCamouflage, String addonName,
                       CancellationToken token);
  static Task<> PreloadAssets();

  void TestSetCurrent() { SetCurrentUserModel(); }
  void TestModel();

  Handle<inventory::ViewerCharacterModel> viewerCharacterModel;

 private:
  void OnEnable() override { StopAndClear(); }
  void OnDisable() override { StopAndClear(); }
  void StopAndClear();

  CancellationSource taskCancellationToken;
};

/// A developer's button that starts a task which fails once, to see how the failure of a task nobody awaits is logged.
class AsyncExample : public Component {
 public:
  void StartTask() { RunTask(); }

 private:
  Task<> RunTask();

  bool hasThrown = false;
};

}  // namespace tarvil::social
