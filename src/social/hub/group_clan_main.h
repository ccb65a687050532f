#pragma once

#include "engine/assets/asset.h"
#include "ui/bindings/uni_event.h"
#include "ui/scenes/back_stack_memory.h"
#include "ui/scenes/preload_scene_base.h"
#include "ui/tabs/tab_group.h"

namespace tarvil::social {

class ClanMainTab;
class GroupMainTab;

/// The root of the screen that shows any clan or group. Without one in focus it shows the player's own.
class GroupClanMain : public ui::PreloadSceneBase {
 public:
  void OnEnterPreloadScene() override;
  void OnExitPreloadScene() override;

  /// Asks the screen to show that clan or group, or the player's own with an empty uuid, when it next comes up.
  static void Request(const String& clanUuid, const String& groupUuid);

  Handle<GroupMainTab> groupMainTab;
  Handle<ClanMainTab> clanMainTab;
  Handle<ui::TabGroupItem> clanTabItem;
  Handle<ui::TabGroupItem> clanFirstTabItem;
  Handle<ui::TabGroupItem> groupTabItem;
  Handle<ui::TabGroupItem> groupFirstTabItem;
  // Whether the one in focus is not the player's.
  ui::UniEventBool onOtherClan;
  ui::UniEventBool onOtherGroup;

 private:
  struct Focus {
    String clanUuid;
    String groupUuid;
  };

  // Before the pages, which read the focus when they are enabled.
  void OnEnable() override;

  static inline ui::BackStackMemory<Focus> focus;
};

/// Opens that screen on a clan.
class ShowClanUi : public Component {
 public:
  void SetClanUUID(const String& uuid) { clanUid = uuid; }
  void Show();

  SceneReference profileScene{"ClanGroup"};
  String clanUid;
};

/// Opens that screen on a group.
class ShowGroupUi : public Component {
 public:
  void SetGroupUUID(const String& uuid) { groupUid = uuid; }
  void Show();

  SceneReference profileScene{"ClanGroup"};
  String groupUid;
};

}  // namespace tarvil::social
