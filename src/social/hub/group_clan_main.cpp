/*
 * Opens the clan and group screen on a requested focus. A request is kept in static memory, which
 * OnEnable copies to the two tabs' static uuids; OnEnterPreloadScene then reads those to raise the
 * flags and choose a tab.
 */
#include "social/hub/group_clan_main.h"

#include "social/clans/clan_main_tab.h"
#include "social/clans/model/clan_service.h"
#include "social/groups/group_main_tab.h"
#include "social/groups/model/group_service.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::social {

TARVIL_RECORD(GroupClanMain, ui::PreloadSceneBase, groupMainTab, clanMainTab, clanTabItem, clanFirstTabItem,
              groupTabItem, groupFirstTabItem, onOtherClan, onOtherGroup)

TARVIL_REFLECT(ShowClanUi, Component) {
  TARVIL_FIELDS(profileScene, clanUid);
  TARVIL_METHODS(SetClanUUID, Show);
}

TARVIL_REFLECT(ShowGroupUi, Component) {
  TARVIL_FIELDS(profileScene, groupUid);
  TARVIL_METHODS(SetGroupUUID, Show);
}

void GroupClanMain::Request(const String& clanUuid, const String& groupUuid) { focus.Request({clanUuid, groupUuid}); }

void GroupClanMain::OnEnable() {
  // Back from a screen that this one opened (a member's profile, say), it shows again what it showed.
  const Focus shown = focus.Enter();
  ClanMainTab::clanUuid = shown.clanUuid;
  GroupMainTab::groupUid = shown.groupUuid;
}

void GroupClanMain::OnEnterPreloadScene() {
  const String clan = ClanMainTab::clanUuid;
  const String group = GroupMainTab::groupUid;
  // The player's own clan gives false here, yet its tab is still selected below. With no uuid both
  // flags are false and the tab selection stays as it is.
  onOtherClan.Invoke(!clan.empty() && !Clans().IsMyClan(clan));
  onOtherGroup.Invoke(!group.empty() && !Groups().IsMyGroup(group));
  // A clan takes precedence when both uuids are set.
  if (!clan.empty()) {
    clanTabItem->Select();
    clanFirstTabItem->Select();
  } else if (!group.empty()) {
    groupTabItem->Select();
    groupFirstTabItem->Select();
  }
}

void GroupClanMain::OnExitPreloadScene() {
  clanMainTab->Reset();
  groupMainTab->Reset();
}

void ShowClanUi::Show() {
  // The request must come before the scene change, because the screen takes its focus when it is
  // enabled.
  GroupClanMain::Request(clanUid, {});
  ui::Scenes().SetSceneFocus(profileScene.SceneName(), {.addCurrentSceneToStack = true});
}

void ShowGroupUi::Show() {
  // The clan is left empty, since one would win over the group.
  GroupClanMain::Request({}, groupUid);
  ui::Scenes().SetSceneFocus(profileScene.SceneName(), {.addCurrentSceneToStack = true});
}

}  // namespace tarvil::social
