#pragma once

#include "engine/base/core/event.h"
#include "metagame/rating/show_rating_ui.h"
#include "social/membership/window_create_or_join_group.h"

namespace tarvil::social {

/// What the clan page and the group page have in common: their content, or in its place the offer to create or join.
class MembershipPage : public Component {
 public:
  /// Shows what is in focus, or else the player's own.
  virtual void UpdateInfo() = 0;
  virtual void PressWindowJoin() = 0;
  virtual void PressWindowCreate() = 0;
  void PressWindowClose() {}

  /// Opens the list in which the player looks for one.
  Handle<metagame::ShowRatingUi> showRatingUi;
  Handle<SceneObject> rootContentGroup;
  Handle<WindowCreateOrJoinGroup> windowCreateOrJoin;

 protected:
  /// Runs `UpdateInfo` once there is an account, unless the page is disabled first.
  void UpdateWhenSignedIn();
  /// Hides the content, and gives the window this page's handlers.
  WindowCreateOrJoinGroup& PrepareOffer();

  Subscriptions subscriptions;

 private:
  void OnDisable() final { subscriptions.Clear(); }
};

}  // namespace tarvil::social
