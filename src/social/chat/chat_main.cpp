/*
 * Chooses the tab as the scene is entered: a private talk that was asked for goes before the group
 * tab, whose request is used up when read.
 */
#include "social/chat/chat_main.h"

#include "social/chat/private_talks.h"

namespace tarvil::social {

TARVIL_REFLECT(ChatMain, ui::PreloadSceneBase) {
  TARVIL_FIELDS(sceneBack, tabPanel, privateChat, groupChat);
  TARVIL_METHODS(OnPressButtonBack);
}

void ChatMain::OnEnterPreloadScene() {
  if (!ChatTabPrivate::privateUuidOpen.empty()) return tabPanel->SwitchTab(privateChat);
  if (std::exchange(Chat().OpenGroupAfterFocus, false)) tabPanel->SwitchTab(groupChat);
}

}  // namespace tarvil::social
