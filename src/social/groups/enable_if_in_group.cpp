/*
 * Reports on a countdown whether the player's group has at least minMembersInGroup members.
 * Enabling resets the countdown, so the first report comes with the next update, and without a
 * GroupService nothing is reported.
 */
#include "social/groups/enable_if_in_group.h"

#include "core/services/services.h"
#include "engine/async/time.h"
#include "social/groups/model/group_service.h"

namespace tarvil::social {

TARVIL_REFLECT(EnableIfInGroup, Component) { TARVIL_FIELDS(OnEnableIfInGroup, minMembersInGroup, delayUpdate); }

void EnableIfInGroup::OnUpdate() {
  currentTime -= Time::Delta();
  if (currentTime > 0) return;
  currentTime = delayUpdate;
  if (const auto groups = Services::Get<GroupService>()) {
    OnEnableIfInGroup.Invoke(groups->CountMembers() >= minMembersInGroup);
  }
}

}  // namespace tarvil::social
