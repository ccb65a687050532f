#pragma once

#include "content/bundles/scene_by_server_location.h"
#include "core/localization/localization.h"
#include "engine/scene/signal.h"
#include "metagame/ranks/rank_views.h"
#include "network/records/metagame/world.h"
#include "ui/bindings/uni_event.h"
#include "ui/lists/scroller_focus_center.h"
#include "ui/widgets/backgrounds.h"

namespace tarvil::metagame {

/// Covers a location for which the player's rank is too low.
class ModeSelectionLockLevel : public Component {
 public:
  void ShowLockLevel(int32_t rankIndex);
  void Hide() { sceneObject->Hide(); }

  Handle<RankImage> needRankImage;
  ui::UniEventInt onRankNeeded;
};

/// The card of a location: locked, to be downloaded, or ready for a battle.
class ModeSelectionInfoByMode : public Component, public ui::ScrollerFocusCenter::IFocusListener {
 public:
  using Press = Callback<Handle<ModeSelectionInfoByMode>>;

  void SetInfo(Ref<LocationDescriptionFromServer> description, Handle<content::SceneByServerLocation> scenes,
               BattleType type);
  void RefreshInfo();

  const String& GetLocationName() const { return location->name; }
  const String& GetSceneName() const { return sceneName; }
  BattleType GetBattleType() const { return type; }

  void PressCard() { OnPressCard(this); }
  void OnPressButtonInfo() { OnPressInfo(this); }
  void OnDownloadLevelAssetBundle() { OnPressDownloadLevelAssetBundle(this); }
  void PressButtonBattle() { OnPressButtonBattle(this); }
  void OnFocusScroller() override { rootControls->Show(); }
  void OnUnfocusScroller() override { rootControls->Hide(); }

  Handle<SceneObject> rootControls;
  Handle<Text> battleType;
  Handle<Text> mapNameLabel;
  Handle<Text> difficultyLabel;
  Handle<Text> maxPlayers;
  Handle<ModeSelectionLockLevel> lockLevel;
  Handle<ui::ImageEffectTranslation> ImageEffect;
  Handle<SceneObject> buttonDownloadScene;
  Handle<SceneObject> buttonStartScene;
  /// The sizes of the two sides, as "{0} vs {1}".
  LString groupXtoXLocalized;
  SignalString onLocationName;

  bool ShowMaxGroupPlayer = false;
  Press OnPressCard;
  Press OnPressInfo;
  Press OnPressDownloadLevelAssetBundle;
  Press OnPressButtonBattle;

 private:
  void ShowScene();
  /// Covers the card when the player's rank is too low; true when it did.
  bool SwitchLockLevel();
  void SetButtonLoadLevel();
  String PlayerCount() const;

  Ref<LocationDescriptionFromServer> location;
  Handle<content::SceneByServerLocation> scenesByServer;
  BattleType type{};
  String sceneName;
};

}  // namespace tarvil::metagame
