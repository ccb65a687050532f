#pragma once

#include "inventory/viewer/viewer_character_model.h"

namespace tarvil::inventory {

/// The one viewer that the main menu and the inventory share. It outlives their scenes.
class SharedViewModel : public Component {
 public:
  static constexpr const char* pathInResourceFolder = "Objects/SharedViewModel";

  /// Makes it when there is none.
  static Handle<SharedViewModel> Instance();
  static Handle<SharedViewModel> Create();

  Handle<ViewerCharacterModel> GetViewerCharacterModel() const { return viewerCharacterModel; }
  void ShowModel();
  void HideModel();
  /// The next `Instance` makes a new one.
  void DestroyThis();

  Handle<ViewerCharacterModel> viewerCharacterModel;

 private:
  void OnCreate() override;

  static inline Handle<SharedViewModel> instance;
};

/// Shows the shared character for as long as it is enabled, and turns him.
class SharedModelViewPoint : public Component {
 public:
  Handle<ViewerCharacterModel> GetViewerCharacterModel() const;
  void OnDrag(Vector2 rotate) const { GetViewerCharacterModel()->modelRotatorSwipeDrag->OnDrag(rotate); }
  /// Turns him back to face the player, however he was turned on any screen.
  void ReturnDefaultRotate() const { GetViewerCharacterModel()->modelRotatorSwipeDrag->ReturnDefaultRotate(); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  /// During a change of screen there are two.
  static inline int enabledCount = 0;
  bool isApplicationQuit = false;
};

}  // namespace tarvil::inventory
