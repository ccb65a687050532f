/*
 * Checks that pending rewards follow the server and are shown and accepted one at a time. Pushed
 * lists and updates feed RewardService, RewardBoxUI opens a popup for what is pending, and closing
 * it leads to a reward.accept request. The tests compare the ids of those requests, in order, with
 * the popups that were shown.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "battle/results/reward_box_ui.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/input/probe.h"
#include "network_support/network_test.h"
#include "scene_support/scene_source.h"
#include "support/log_capture.h"
#include "ui/windows/queue_service.h"

namespace tarvil::battle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Rewards : public NetworkTest {
 protected:
  Rewards() {
    ui::QueueService::Create();
    servers.answersByDefault = true;
    Connect();
  }

  void Open(std::string_view options = "") {
    // Doubled braces come out of fmt as single ones, and the options land among the properties of
    // the box.
    LoadSceneSource(fmt::format(
        "- {{name: Screen, use: widgets/screen, children: [{{name: Box, use: battle/results/reward_box, {}}}]}}",
        options));
    box = ComponentOn<RewardBoxUI>("Box");
  }

  // The amount is 100 plus the id, so a text such as 102 tells which reward is on the screen.
  static Json Entry(int id, const char* source) {
    return {{"id", id}, {"source", source}, {"reward", {{"type", "gold"}, {"amount", 100 + id}}}};
  }
  void Offer(Json::Array entries) { Push("event.rewards_update", Json{{"add", std::move(entries)}}); }

  // Opening and closing both take time, hence the waits around the click. The return type must
  // stay void for ASSERT_TRUE to compile here.
  void Claim() {
    StepFor(0.5f);
    ASSERT_TRUE(IsOpen());
    ComponentOn<Button>("Claim")->Click();
    StepFor(0.5f);
  }

  std::vector<int64_t> Accepted() {
    Settle();
    std::vector<int64_t> ids;
    for (const Json& request : servers.Requests("reward.accept")) ids.push_back(request["id"].AsInteger());
    return ids;
  }

  static bool IsOpen() { return ObjectNamed("RewardPopup")->IsActiveInHierarchy(); }
  static std::string Screen() { return fmt::format("{}", fmt::join(probe::VisibleTexts(), " | ")); }

  // Member initializers run before the constructor's body, so the service exists by the time
  // Connect is called.
  const Handle<RewardService> service = Services::Create<RewardService>();
  Handle<RewardBoxUI> box;
};

TEST_F(Rewards, TheServiceMirrorsTheServerAndAcceptsOnlyWhatIsPending) {
  Offer({Entry(9, "gift")});
  // A list replaces everything held before: 9 is dropped, the repeated 3 counts once, and two
  // rewards remain, 3 first.
  Push("event.rewards_list", Json{{"list", Json::Array{Entry(3, "gift"), Entry(1, "gift"), Entry(3, "gift")}}});
  EXPECT_EQ(service->GetRemainCount(), 2);
  EXPECT_EQ(service->GetNext()->id, 3);
  // Accepting the dropped 9 or accepting 1 a second time sends nothing.
  for (const int id : {9, 1, 1}) service->Accept(id);
  EXPECT_THAT(Accepted(), ElementsAre(1));

  Open();
  // Reward 4 is added and removed in one update, and the removal wins. The unknown 77 is ignored.
  Push("event.rewards_update", R"({"add": [{"id": 4}], "removeIds": [3, 4, 77]})");
  EXPECT_EQ(service->GetRemainCount(), 0);
  EXPECT_FALSE(IsOpen());
}

TEST_F(Rewards, PopupsFollowOneAnotherAfterTheLastEnabling) {
  Push("event.rewards_list",
       R"({"list": [{"id": 1, "source": "top_week_solo", "meta": {"position": 2, "user": {"nickname": "Owl"}}}]})");
  Open();
  StepFor(1.5f);
  // Enabling the box again restarts its delay. By the next check 3.4 s have passed in all but only
  // 1.9 s since Show, so nothing is open yet; at 2.5 s the popup is there.
  box->sceneObject->Hide();
  box->sceneObject->Show();
  StepFor(1.9f);
  EXPECT_FALSE(IsOpen());
  StepFor(0.6f);
  EXPECT_EQ(Screen(), "Best players of the week | Place 2 | Owl | No prize this time | Claim");

  Offer({Entry(2, "gift"), Entry(3, "rank_up")});
  // An open popup is not yet accepted, and the two new rewards wait behind it.
  EXPECT_THAT(Accepted(), IsEmpty());
  Claim();
  EXPECT_EQ(Screen(), "A gift | Congratulations! | 102 | Claim");
  Claim();
  EXPECT_THAT(Screen(), HasSubstr("promoted"));
  Claim();
  EXPECT_FALSE(IsOpen());
  EXPECT_THAT(Accepted(), ElementsAre(1, 2, 3));
}

TEST_F(Rewards, AFilterLeavesTheOthersPending) {
  Open("sources: [rank_up]");
  Offer({Entry(1, "gift"), Entry(2, "rank_up")});
  Claim();
  EXPECT_FALSE(IsOpen());
  EXPECT_THAT(Accepted(), ElementsAre(2));
  EXPECT_TRUE(service->GetRewardById(1));
}

TEST_F(Rewards, AFailedSequenceDoesNotKeepLaterOnesBack) {
  const LogCapture log;
  Open();
  // Without its factory the window cannot build a popup, so this sequence fails. The factory is
  // kept to be put back.
  const auto factory = std::exchange(box->rewardWindow->userRewardFactory, nullptr);
  Offer({Entry(1, "gift")});
  EXPECT_TRUE(log.Contains("could not be shown"));

  box->rewardWindow->userRewardFactory = factory;
  Offer({Entry(2, "gift")});
  // The reward that failed is still pending and comes first, so two claims are needed.
  Claim();
  Claim();
  EXPECT_THAT(Accepted(), ElementsAre(1, 2));
}

TEST_F(Rewards, APopupThatTakesOverTheWindowIsStillAccepted) {
  Open();
  Offer({Entry(1, "gift"), Entry(2, "gift"), Entry(3, "solo_tournament")});
  StepFor(0.5f);
  // Reward 3 takes the window from 1, which is accepted without a click. The task finishes once 3
  // is claimed, and the queue then goes on with 2.
  const Task<> direct = box->ShowAsync(service->GetRewardById(3));
  StepFor(0.5f);
  EXPECT_THAT(Accepted(), ElementsAre(1));
  EXPECT_THAT(Screen(), HasSubstr("103"));

  Claim();
  EXPECT_TRUE(direct.Succeeded());
  Claim();
  EXPECT_THAT(Accepted(), ElementsAre(1, 3, 2));
}

TEST_F(Rewards, APopupAskedForDuringTheClosingStillOpens) {
  Open("auto: false");
  Offer({Entry(1, "gift"), Entry(2, "gift")});
  EXPECT_FALSE(IsOpen());
  box->ShowAsync(service->GetRewardById(1));
  StepFor(0.5f);
  ComponentOn<Button>("Claim")->Click();
  // Three steps after the click the popup is still closing, and the next one is asked for in that
  // gap.
  Step(3);
  box->ShowAsync(service->GetRewardById(2));
  Claim();
  EXPECT_THAT(Accepted(), ElementsAre(1, 2));
}

}  // namespace
}  // namespace tarvil::battle
