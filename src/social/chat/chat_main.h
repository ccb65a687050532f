#pragma once

#include "ui/scenes/preload_scene_base.h"
#include "ui/scenes/scene_buttons.h"
#include "ui/tabs/tab_panel.h"

namespace tarvil::social {

/// The chat screen. It opens on the talk or the tab that another screen has asked for, or else where it was left.
class ChatMain : public ui::PreloadSceneBase {
 public:
  void OnEnterPreloadScene() override;
  void OnPressButtonBack() { sceneBack->Back(); }

  Handle<ui::SelectSceneLoader> sceneBack;
  Handle<ui::TabPanel> tabPanel;
  // The buttons of those tabs.
  Handle<SceneObject> privateChat;
  Handle<SceneObject> groupChat;
};

}  // namespace tarvil::social
