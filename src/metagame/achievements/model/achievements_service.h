#pragma once

#include "core/common/action_list.h"
#include "core/services/service.h"
#include "engine/base/core/event.h"
#include "engine/scene/component.h"
#include "network/records/metagame/rewards.h"

namespace tarvil::metagame {

using Achievements = List<Ref<AchievementUpdateData>>;

/// The player's achievements as the lobby pushes them: the whole list, then single updates.
class AchievementsService : public Component, public IService {
 public:
  Achievements GetAllAchievements() const;
  /// The record that the screens hold, updated in place; absent for an unknown name.
  Ref<AchievementUpdateData> Find(const String& name) const;

  /// Each update, with the stored record, to the callbacks under its name.
  ActionList<Ref<AchievementUpdateData>> OnAchievementUpdate;
  /// A whole list, as it was pushed.
  Event<Achievements> OnAchievements;

  /// For a test, or a developer, to stand in for the server's pushes.
  void ApplyList(const Ref<AchievementData>& push);
  void ApplyUpdate(const Ref<AchievementUpdateData>& update);

 private:
  void OnEnable() override;
  void OnDisable() override { enabledSubscriptions.Clear(); }

  /// By name, in the order of their first arrival.
  Achievements achievementDictData = Achievements::Empty();
  Subscriptions enabledSubscriptions;
};

/// The registered service.
AchievementsService& AchievementsData();

}  // namespace tarvil::metagame
