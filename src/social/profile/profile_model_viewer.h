#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "inventory/viewer/viewer_character_model.h"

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

}  // namespace tarvil::social
