/*
 * Checks the rank pictures and the window for choosing a rank. Pictures load from a bundle
 * asynchronously, so requests can overlap and the latest must win. The picker builds its 40 rows
 * over several steps, keeps them between openings and makes them again when the language changes.
 */
#include <gmock/gmock.h>

#include "content/cache/resources_service.h"
#include "engine/assets/terms.h"
#include "engine/platform/folders.h"
#include "metagame/ranks/rank_views.h"
#include "metagame/ranks/window_select_rank.h"
#include "scene_support/scene_source.h"
#include "support/world_test.h"

namespace tarvil::metagame {
namespace {

class RankWidgets : public WorldTest {
 protected:
  // The folder is created first because copy() makes only the last level itself. Without options
  // it copies just the files directly inside the source, and it fails if one is already there.
  RankWidgets() {
    std::filesystem::create_directories(Folders::Persistent());
    std::filesystem::copy(ProgramFolder() / "server-content/Android/1", Folders::Persistent());
    LoadSceneSource(R"(
- name: Screen
  use: widgets/screen
  children:
    - {name: Own, use: metagame/ranks/rank_badge}
    - {name: Bound, use: widgets/picture, components: [RankView: {onSpriteChange: "@.sprite"}]}
    - {name: Picker, use: metagame/ranks/select_rank_window})");
  }

  // An empty name means that no sprite is set, so a missing picture can be compared like any
  // other.
  static String Shown(const char* name) {
    const auto sprite = ComponentOn<Image>(name)->GetSprite();
    return sprite ? sprite->name : "";
  }
};

TEST_F(RankWidgets, OnlyTheLatestRequestShows) {
  const auto image = ComponentOn<RankImage>("Own");
  const auto view = ComponentOn<RankView>("Bound");
  // The bundle is still opening, so the first requests end after the second have been made.
  const Task<> first[] = {image->SetImageAsync(3), view->LoadImagesAsync(3)};
  // If the first request had already ended, the two would not overlap and the test would prove
  // nothing.
  ASSERT_TRUE(first[0].IsRunning());
  // Rank 400 has no picture, so the result must be empty. A late answer for rank 3 would show up
  // as a sprite.
  const Task<> second[] = {image->SetImageAsync(400), view->LoadImagesAsync(400)};
  ASSERT_TRUE(StepUntil([&] { return first[1].IsDone() && second[1].IsDone(); }));
  EXPECT_EQ(Shown("Own"), "");
  EXPECT_EQ(Shown("Bound"), "");

  // A rank without a picture must not stop later ranks from showing.
  image->SetRank(5);
  view->SetRank(7);
  EXPECT_TRUE(StepUntil([&] { return Shown("Own") == "rank_05" && Shown("Bound") == "rank_07"; }));
}

TEST_F(RankWidgets, ThePickerKeepsItsRowsUntilTheLanguageChanges) {
  constexpr int kRanks = 40;
  const auto window = ComponentOn<WindowSelectRank>("Picker");
  // A reference to the live list, so the later checks follow the rows as they are replaced.
  const auto& rows = window->selectRankScroller->itemsList;
  const auto marked = [&] {
    return rows.FindIndex([](const auto& row) { return row->toggleOnImage->IsActiveSelf(); });
  };
  int chosen = -1;
  const Callback<int32_t> choose = [&](int32_t index) { chosen = index; };

  EXPECT_TRUE(window->selectRankScroller->GetComponent<RanksListUI>());
  window->ShowWindow(2, choose);
  ASSERT_TRUE(StepUntil([&] { return rows.Count() == kRanks; }));
  EXPECT_EQ(rows[7]->rankNameLabel->GetText(), "Staff Sergeant");
  window->ShowWindow(4, choose);
  // The rows are kept from the first opening, and so is the mark at 2, although 4 was passed.
  EXPECT_EQ(marked(), 2);
  rows[9]->OnPressMy();
  EXPECT_EQ(chosen, 9);
  EXPECT_EQ(marked(), 9);

  // The second change comes while the rows are still being made.
  for (const char* language : {"Russian", "English", "Russian"}) {
    Terms::SetLanguage(language);
    window->ShowWindow(4, choose);
    Step(5);
  }
  StepFor(3);
  // Exactly 40 rows means that an interrupted fill leaves none of its rows behind.
  ASSERT_EQ(rows.Count(), kRanks);
  EXPECT_EQ(rows[7]->rankNameLabel->GetText(), "Штаб-сержант");
  // The new rows take their mark from the index passed to ShowWindow(), 4, and not from the
  // earlier press on 9.
  EXPECT_EQ(marked(), 4);
}

}  // namespace
}  // namespace tarvil::metagame
