#pragma once

#include "core/pools/pool_system.h"
#include "network/client/network_controller.h"
#include "network/protocol/rating_api.h"
#include "ui/bindings/uni_event.h"

// The main menu's short tables of last week's leaders.

namespace tarvil::metagame {

template <class Entry>
class TopWeekDataUI : public Component {
 public:
  void SetValue(const Ref<Entry>& entry) { prop.SetValue(entry); }

  static void Describe(TypeBuilder<TopWeekDataUI>& type) {
    using Self = TopWeekDataUI;
    type.template Bases<Component>();
    TARVIL_FIELDS(prop);
  }

  ui::UniProperty<Ref<Entry>> prop;
};

class TopSoloWeekRatingDataUI : public TopWeekDataUI<UserSoloRatingData> {};
class TopGroupTournamentWeekDataUI : public TopWeekDataUI<GroupTournamentTopRatingData> {};
class TopClanWeekDataUI : public TopWeekDataUI<ClanRatingData> {};

class AbstractTopRatingUI : public Component {
 public:
  /// An error reply leaves the rows as they are.
  virtual void UpdateRating() = 0;
  void ClearItems() { PoolSystem::ReturnAllChildren(itemsRoot); }

  String titleKey;
  Handle<SceneObject> itemsRoot;
  Handle<SceneObject> firstItemTemplate;
  Handle<SceneObject> secondItemTemplate;
  bool clearOnEnable = true;
  /// Raised with each reply: whether it listed nobody.
  ui::UniEventBool onListEmpty;

 protected:
  template <class Row, class Reply>
  void Request(ApiMethod<RatingParams, Reply> method);
  /// The first row from the first template, every later one from the second.
  template <class Row, class Rows>
  void SetNewItems(const Rows& rows);

 private:
  void OnEnable() override;

  bool firstUpdate = true;
};

class TopSoloWeekRatingUi : public AbstractTopRatingUI {
 public:
  void UpdateRating() override;
};

class TopSoloMaxKillsWeekRatingUI : public AbstractTopRatingUI {
 public:
  void UpdateRating() override;
};

class TopGroupTournamentWeekUI : public AbstractTopRatingUI {
 public:
  void UpdateRating() override;
};

class TopClanWeekUI : public AbstractTopRatingUI {
 public:
  void UpdateRating() override;
};

/// Refreshes the tables below it when it is enabled and at each account record, and names the one in view.
class MainMenuTopRating : public Component {
 public:
  void UpdateAllRatings();
  void SetActiveIndex(int32_t index);
  void SetTitleKey(const String& term) { onTitleKeyChanged.Invoke(term); }

  bool activateTopsOnEnable = true;
  ui::UniEventString onTitleKeyChanged;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  List<Handle<AbstractTopRatingUI>> tops;
  Subscriptions subscriptions;
};

}  // namespace tarvil::metagame
