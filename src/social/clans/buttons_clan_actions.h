#pragma once

#include "core/localization/localization.h"
#include "engine/scene/component.h"
#include "network/records/social/clans.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::social {

/// Shows the one button that fits how the player stands to a clan. A press changes nothing here: the pushes do.
class ButtonsClanActions : public Component {
 public:
  void SetInfo(const Ref<ClanData>& clan);

  void PressJoinClan();
  void PressStopInvite();
  void PressRejectInvite();
  void PressLeaveClan() { AskToLeave(textLeaveClan, "leave_from_clan"); }
  /// A commander dissolves the clan by leaving it.
  void PressDissolveClan() { AskToLeave(textDissolveClan, "dissolve_clan"); }

  Handle<SceneObject> joinButton;
  Handle<SceneObject> leaveButton;
  Handle<SceneObject> dissolveButton;
  Handle<SceneObject> stopInviteButton;
  Handle<SceneObject> rejectInviteButton;
  LString textLeaveClan;
  LString textDissolveClan;
  /// Why the join button cannot be pressed, or empty when it can or is not shown.
  ui::UniEventString onJoinRefused;

 private:
  Handle<SceneObject> FittingButton() const;
  static void AskToLeave(const String& question, const String& analyticsEvent);

  Ref<ClanData> info;
};

}  // namespace tarvil::social
