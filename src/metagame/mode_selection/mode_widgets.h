#pragma once

#include "core/game_state/game_info.h"
#include "engine/async/task.h"
#include "engine/scene/signal.h"
#include "engine/ui/text/text.h"
#include "ui/bindings/uni_event.h"
#include "ui/windows/window_show_hide_animation.h"

// The small things that stand around the cards of mode selection.

namespace tarvil::metagame {

/// Downloads every location that is not on the device, and says whether there is one.
class DownloadAllGameScenes : public Component {
 public:
  void OnStartDownloadAllScenes() { DownloadAll(); }
  Task<> CheckNeedLoad();

  ui::UniEventBool onNeedLoad;
  Signal<> onDownloaded;

 private:
  void OnEnable() override { CheckNeedLoad(); }
  Task<> DownloadAll();
  void OnLoadCompleted();
};

/// Says whether a location has a daily task, and whether that is done.
class ModeSelectionLocationTasksUI : public Component {
 public:
  void OnLocationSelect(const String& name);

  SignalBool onTaskVisibleChanged;
  SignalBool onTaskCompletedChanged;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void Refresh();

  String location;
  Subscriptions subscriptions;
};

/// Covers the group mode while the player has nobody to play it with.
class ModeSelectionGroupModeDisable : public Component {
 public:
  Handle<SceneObject> rootLayerBlock;

 private:
  void OnEnable() override;
};

class ModeSelectionType : public Component {
 public:
  BattleType battleType{};
};

class ModeSelectionModeInfo;
class ModeSelectionTornamentInfo;

/// A button that stands for a kind of tournament.
class ModeSelectionTornamentTypeTab : public Component {
 public:
  /// Hands the tab to those of the two that are set.
  void Press();

  TournamentType tournamentType{};
  Handle<ModeSelectionTornamentInfo> tournamentInfo;
  Handle<ModeSelectionModeInfo> modeInfo;
};

/// Notes the kind of tournament whose tab was pressed.
class ModeSelectionTornamentInfo : public Component {
 public:
  void SwitchTournamentType(const Handle<SceneObject>& tab);

  TournamentType tournamentType{};
};

/// The window that explains a kind of tournament.
class ModeSelectionModeInfo : public Component {
 public:
  void ShowDescriptionTornamentType(const Handle<ModeSelectionTornamentTypeTab>& tab);
  void HideInfo() { showHideAnimation->HideWindow(); }
  void SetText(const String& description, const String& header);

  /// Optional: a window with a caption of its own leaves it unset.
  Handle<Text> textHeader;
  Handle<Text> textDescription;
  Handle<ui::WindowShowHideAnimation> showHideAnimation;
};

}  // namespace tarvil::metagame
