#pragma once

#include "battle/matchmaking/battle_query_ui.h"
#include "engine/ui/scrolling/looping_scroll.h"
#include "metagame/mode_selection/location_card.h"
#include "ui/windows/modal_question_window.h"

namespace tarvil::metagame {

/// The locations of one mode as a ring of cards. The one in the middle is chosen, and remembered between runs.
class ModeSelectionLocationsScroller : public Component {
 public:
  using Card = Handle<ModeSelectionInfoByMode>;

  /// Builds the cards anew, once the server's locations and the table of scenes have been loaded.
  void OnInitItems();
  bool IsInit() const { return isInit; }
  /// Decides each card's lock and buttons again.
  void RefreshCards();

  void OnPressInfo(const Card& card);
  void OnPressDownloadLevelAssetBundle(const Card& card);
  void OnPressButtonBattle(const Card& card);

  Card modeSelectionInfoByModeTemplate;
  Handle<SceneObject> rootScroller;
  Handle<ui::ScrollerFocusCenter> scrollerFocusCenter;
  Handle<LoopingScroll> infiniteScroll;
  BattleType battleType{};
  bool showMaxGroupPlayer = false;
  Handle<battle::BattleQueryUI> battleQueryUi;
  Handle<ui::ModalQuestionWindow> modalQuestionWindow;
  LString textHeaderWindowInfo;
  SignalString onLocationSelected;
  /// A component that fills the server's constants itself. While it is enabled, the lobby is not asked.
  Handle<Component> testInitLocationsServerFromJson;

 private:
  void OnEnable() override;
  Task<> InitLocations();
  void CreateLocationItems(const Handle<content::SceneByServerLocation>& scenes);
  Card CreateCard(const Ref<LocationDescriptionFromServer>& location,
                  const Handle<content::SceneByServerLocation>& scenes);
  Routine RefocusNextFrame();
  void JumpToFocus();
  void OnPressCard(const Card& card);
  void OnSwitchFocusCenter(const Handle<SceneObject>& card);
  void OnPreloadCompeted();

  List<Card> itemsScroller;
  Card itemInFocus;
  bool isInit = false;
};

}  // namespace tarvil::metagame
