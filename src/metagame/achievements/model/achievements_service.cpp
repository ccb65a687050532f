/*
 * Keeps the player's achievements as a list with one record per name, fed by two lobby events. A
 * push of the whole list rebuilds it, and a single update changes one record or adds it. In both
 * cases the list is changed before the event is raised, so a listener that asks the service gets
 * the new state. The lobby handlers last only while the component is enabled.
 */
#include "metagame/achievements/model/achievements_service.h"

#include "core/services/services.h"
#include "network/client/network_controller.h"
#include "network/protocol/reward_api.h"
#include "network/records/class_utils.h"

namespace tarvil::metagame {

TARVIL_REFLECT(AchievementsService, Component) {}

AchievementsService& AchievementsData() { return *Services::Get<AchievementsService>(); }

Achievements AchievementsService::GetAllAchievements() const { return achievementDictData.Copy(); }

Ref<AchievementUpdateData> AchievementsService::Find(const String& name) const {
  return achievementDictData.Find([&](const Ref<AchievementUpdateData>& known) { return known->name == name; });
}

void AchievementsService::OnEnable() {
  namespace events = ClientEvents::achievement;
  enabledSubscriptions +=
      Network().AddEventListener(events::achievements, Handler<&AchievementsService::ApplyList>(this));
  enabledSubscriptions +=
      Network().AddEventListener(events::achievement_update, Handler<&AchievementsService::ApplyUpdate>(this));
}

void AchievementsService::ApplyList(const Ref<AchievementData>& push) {
  achievementDictData = Achievements::Empty();
  for (const Ref<AchievementUpdateData>& record : push->list) {
    if (!record) continue;
    // A later record of a name takes the place of the earlier one.
    const int earlier = achievementDictData.FindIndex([&](const auto& known) { return known->name == record->name; });
    if (earlier >= 0) {
      achievementDictData[earlier] = record;
    } else {
      achievementDictData.Add(record);
    }
  }
  // Listeners get the list as sent, so it may still hold the null and repeated entries that were
  // left out above.
  OnAchievements.Invoke(push->list);
}

void AchievementsService::ApplyUpdate(const Ref<AchievementUpdateData>& update) {
  Ref<AchievementUpdateData> stored = Find(update->name);
  if (stored) {
    // Merging into the stored record lets a screen that holds it see the change without fetching
    // it again.
    ClassUtils::UpdateFieldsIfNotNull(stored, update);
  } else {
    stored = achievementDictData.Add(update);
  }
  OnAchievementUpdate.Invoke(update->name, stored);
}

}  // namespace tarvil::metagame
