/*
 * Polls a service on a timer and raises its answer as a bool; the base class owns the clock, and
 * its subclasses supply the question.
 */
#include "social/membership/membership_flags.h"

#include "core/services/services.h"
#include "engine/async/time.h"
#include "social/clans/model/clan_service.h"
#include "social/groups/model/group_service.h"

namespace tarvil::social {

TARVIL_RECORD(MembershipFlag, Component, OnEnableIfInGroup, delayUpdate)
TARVIL_RECORD(EnableIfInGroup, MembershipFlag, minMembersInGroup)
TARVIL_REFLECT(EnableIfInClan, MembershipFlag) {}

void MembershipFlag::OnUpdate() {
  // With `delayUpdate` 1 and frames of 0.4 s, the next answer comes on the third frame, when the
  // clock reaches -0.2.
  currentTime -= Time::Delta();
  if (currentTime > 0) return;
  currentTime = delayUpdate;
  // Tests the optional, not the answer: a false is raised too.
  if (const auto belongs = Belongs()) OnEnableIfInGroup.Invoke(*belongs);
}

std::optional<bool> EnableIfInGroup::Belongs() const {
  const auto groups = Services::Get<GroupService>();
  return groups ? std::optional(groups->CountMembers() >= minMembersInGroup) : std::nullopt;
}

std::optional<bool> EnableIfInClan::Belongs() const {
  const auto clans = Services::Get<ClanService>();
  return clans ? std::optional(clans->IsInClan()) : std::nullopt;
}

}  // namespace tarvil::social
