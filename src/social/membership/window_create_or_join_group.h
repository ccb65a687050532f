#pragma once

#include "engine/async/task.h"
#include "engine/base/core/callback.h"
#include "engine/scene/component.h"
#include "network/records/metagame/world.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::social {

/// The texts of a `WindowCreateOrJoinGroup`, in its two wordings.
class WindowCreateOrJoinGroupLocalize : public Component {
 public:
  void SetClanWording(bool isClan) const;

  Handle<SceneObject> groupTermHeader;
  Handle<SceneObject> groupTermWindowText;
  Handle<SceneObject> groupTermLeftButton;
  Handle<SceneObject> clanTermHeader;
  Handle<SceneObject> clanTermWindowText;
  Handle<SceneObject> clanTermLeftButton;
};

/// Offers a player without a clan or a group to find one or to create one.
class WindowCreateOrJoinGroup : public Component {
 public:
  void ShowWindowClan();
  void ShowWindowGroup();
  void HideWindow() { sceneObject->Hide(); }

  void PressJoin() { Answer(OnPressJoin); }
  void PressCreate() { Answer(OnPressCreate); }
  void PressClose() { Answer(OnPressClose); }

  Handle<WindowCreateOrJoinGroupLocalize> localize;
  /// What creating one costs, in crystals.
  ui::UniEventInt onPrice;
  Callback<> OnPressJoin;
  Callback<> OnPressCreate;
  Callback<> OnPressClose;

 private:
  Task<> ShowPrice(int32_t ModelConfig::* price);
  void Answer(const Callback<>& action);
};

}  // namespace tarvil::social
