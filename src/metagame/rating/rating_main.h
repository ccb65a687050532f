#pragma once

#include <functional>
#include <optional>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "metagame/rating/cards/cards.h"
#include "metagame/rating/show_rating_ui.h"
#include "ui/scenes/preload_scene_base.h"

namespace tarvil::metagame {

class SwitchToTab;

/// The rating screen: asks for a leader board or a search, and fills the one table with it, the player's own row
/// pinned.
class RatingMain : public ui::PreloadSceneBase {
 public:
  enum class RatingMode {
    soloTotal,
    soloWeekPremium,
    soloWeekRecruit,
    soloWeekKills,
    soloTotalKills,
    clanWeek,
    soloTournament,
    groupTournament,
    groupWeek,
    /// Only empties the table; the list comes from `UpdateGroupList`.
    groupTotal,
  };

  void OnEnterPreloadScene() override;
  void ShowRating(RatingMode mode);
  /// Each shows the whole list for an empty name, and searches otherwise.
  void UpdateFriendsList(const String& friendName);
  void UpdateClanList(const String& clanName);
  void UpdateGroupList(const String& groupName);
  void SearchUser(const String& userName);

  /// The page to open on, the next time the screen is entered.
  static inline std::optional<ShowRatingUi::ShowType> showStartRatingMode;

  Handle<ui::TableUI> table;
  Ref<BackgroundForegroundColors> ownColors;
  Ref<BackgroundForegroundColors> otherColors;
  Handle<TableItemUISolo> soloTemplate;
  Handle<TableItemUISolo> soloKillsTemplate;
  Handle<TableItemUISolo> searchTemplate;
  Handle<TableItemUISolo> soloTournamentTemplate;
  Handle<TableItemUIClan> clanWeekTemplate;
  Handle<TableItemUIClan> clanTotalTemplate;
  Handle<TableItemUIGroup> groupWeekTemplate;
  Handle<TableItemUIGroup> groupTournamentTemplate;
  Handle<SwitchToTab> switchToTab;

 private:
  using RowFactory = std::function<Handle<ui::TableItemUI>(int32_t index)>;

  template <class Method, class Parameters, class Row>
  void Request(Method method, const Parameters& parameters, const Handle<Row>& rowTemplate);
  Task<> SetTableItems(int32_t count, RowFactory makeRow, int32_t myIndex);
  void SetupColor(ui::TableItemUI& row, bool isMine) const;

  CancellationSource latestFill;
};

}  // namespace tarvil::metagame
