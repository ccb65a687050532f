#pragma once

#include "engine/async/task.h"
#include "inventory/viewer/shared_view_model.h"
#include "ui/scenes/preload_scene_base.h"

namespace tarvil::metagame {

/// Dresses the menu's soldier in what the player has equipped.
class MainMenuLoadModel : public Component {
 public:
  /// Dropped while a rebuild runs.
  void LoadModel() { Rebuild(); }
  /// The player may have turned him away here or on another screen that shows him.
  void FaceThePlayer() { sharedModelViewPoint->ReturnDefaultRotate(); }
  bool IsStartLoadModel() const { return isStartLoadModel; }

  Handle<inventory::SharedModelViewPoint> sharedModelViewPoint;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  Task<> Rebuild();

  bool isStartLoadModel = false;
  Subscriptions subscriptions;
};

class MainMenuMain : public ui::PreloadSceneBase {
 public:
  void OnEnterPreloadScene() override {
    mainMenuLoadModel->FaceThePlayer();
    mainMenuLoadModel->LoadModel();
  }
  void TestSetModel() { mainMenuLoadModel->LoadModel(); }

  Handle<MainMenuLoadModel> mainMenuLoadModel;
};

/// Marks the main menu's panels.
class MainMenu : public Component {};

/// Opens the game's community page, and tells the lobby of the visit.
class SocialButton : public Component {
 public:
  void OnClick();

  String linkTerm = "Common/social_url";
};

}  // namespace tarvil::metagame
