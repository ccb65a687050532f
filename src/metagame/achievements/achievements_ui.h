#pragma once

#include "core/images/images_collection.h"
#include "core/motion/progress_line.h"
#include "engine/async/task.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "metagame/achievements/model/achievements_service.h"
#include "ui/formatters/text_processors.h"
#include "ui/lists/scroller_base.h"
#include "ui/scenes/preload_scene_base.h"
#include "ui/windows/modal_window.h"

namespace tarvil::metagame {

/// The crystals that an achievement's next level brings.
class LabelCountRewardCrystals : public Component {
 public:
  void ShowReward(int32_t count);
  void HideReward() { sceneObject->Hide(); }

  Handle<Text> label;
  Ref<ui::TextProcessorFormat> format;
};

/// One achievement: its level, its progress to the next one, and the button that takes a reward that waits.
class AchievementScrollerItem : public ui::ScrollerItemBase {
 public:
  struct AchievementScrollerItemData {
    Ref<AchievementUpdateData> achievementUpdateData;
    Handle<ImagesCollection> images;
    Callback<String> OnPressGetAchievement;
  };

  void SetInfo(AchievementScrollerItemData info);
  void ResetItem() override;
  void OnPressButtonGetAchievement();
  /// What the bar holds, 0 to 1; 0 with nothing to reach.
  static float ProgressFill(const AchievementUpdateData& achievement);

  Handle<Image> icon;
  Handle<Text> nameLabel;
  Handle<Text> descriptionLabel;
  Handle<Text> levelLabel;
  Handle<Text> progressLabel;
  Handle<ProgressLine> progressLine;
  /// The bar with its label, shown or hidden as one.
  Handle<SceneObject> progress;
  Handle<SceneObject> getRewardButton;
  Handle<SceneObject> lockSymbol;
  Handle<SceneObject> completedLabel;
  Handle<LabelCountRewardCrystals> rewardLabel;
  String nameAchievement;

 private:
  void OnEnable() override { RefreshTexts(); }
  void OnDestroy() override { StopListening(); }
  void Apply(const Ref<AchievementUpdateData>& achievement);
  void RefreshTexts();
  void StopListening();

  AchievementScrollerItemData data;
};

class AchievementsScroller : public ui::ScrollerBase<AchievementScrollerItem> {
 public:
  /// Adds one row a frame.
  void SetInfo(Achievements list, Handle<ImagesCollection> images, Callback<String> onPressGet);

 private:
  /// A task rather than a routine, so that a list given while the screen is hidden is still built.
  Task<> Fill(Achievements list, Handle<ImagesCollection> images, Callback<String> onPressGet);

  int modCount = 0;
};

/// Asks whether to take an achievement's reward.
class AchievementsAcceptWindow : public Component {
 public:
  void ShowWindow(const Ref<AchievementUpdateData>& achievement, Callback<Ref<AchievementUpdateData>> onAccept);
  void OnPressButtonAccept();

  Handle<ui::ModalWindow> modalWindow;
  Handle<ImagesCollection> imagesMedals;
  Handle<Text> nameLabel;
  Handle<Text> rewardLabel;
  Handle<Image> image;
  Callback<Ref<AchievementUpdateData>> OnPressAccept;

 private:
  Ref<AchievementUpdateData> shown;
};

/// The list of the player's achievements; it is built once, from the service or from the first whole list.
class AchievementsTab : public Component {
 public:
  void Init();

  Handle<AchievementsScroller> scroller;
  Handle<ImagesCollection> images;
  Handle<AchievementsAcceptWindow> achievementsAcceptWindow;

 private:
  void OnEnable() override;
  void OnDestroy() override { waitForList.Dispose(); }
  void Show(const Achievements& list);
  void OnPressGet(const String& name);
  void Take(const Ref<AchievementUpdateData>& achievement);

  bool isInit = false;
  Subscription waitForList;
};

class AchievementsMain : public ui::PreloadSceneBase {
 public:
  void OnEnterPreloadScene() override { achievementsTab->Init(); }

  Handle<AchievementsTab> achievementsTab;
};

/// Stands in for the server's achievement pushes, for a developer to see the rows in every state.
class AchievementsTest : public Component {
 public:
  void CreateItems();
  void UpdateItems();
  void UpdateTestItems();

  String itemName = "complete_location_tasks";
  int32_t value = 0;
  int32_t level = 0;
  int32_t nextLevelValue = 0;
  int32_t levelTaken = 0;
  int32_t rewardCrystals = 0;

 private:
  Ref<AchievementUpdateData> Made() const;
};

}  // namespace tarvil::metagame
