/*
 * Walks through the rating screen tab by tab and holds each tap to the lobby command it must
 * cause. The tour starts with the solo boards, moves on through friends, clans, groups and
 * tournaments, tries two searches on the way, and ends in the menu.
 */
#include "journeys/journey.h"

namespace tarvil {
namespace {

using RatingJourney = Journey;

TEST_F(RatingJourney, ReadsEveryRatingWithTheOwnRowPinnedAndSearches) {
  SignUp();
  // The requests are counted before the tap, so only a newer one ends the wait; an earlier request
  // with the same command cannot pass for this one.
  const auto open = [&](const char* control, const char* command) {
    const size_t before = Server().Requests(command).size();
    player->Tap(control);
    player->WaitUntil([&] { return Server().Requests(command).size() > before; }, command);
  };
  player->Tap("Rating");
  open("Recruits", "rating.solo.beginner.week_current");
  player->Wait("Rewards/Ranges");
  const auto pinned = player->Wait("Table")->Find("PinnedBottom");
  player->WaitUntil([&] { return pinned->ChildCount() == 1; }, "the own row at the bottom");

  open("Veterans", "rating.solo.expert.week_current");
  open("WeekKills", "rating.solo.kills.week_current");
  open("AllKills", "rating.solo.kills.total");
  open("NextPage", "rating.friends.total");
  // Part of a name is enough for the search to find NightOwl.
  player->Type("FindPlayer", "NightO");
  player->WaitForText("NightOwl");
  open("NextPage", "rating.clan.week_current");
  open("AllClans", "rating.clan.total");
  player->Type("FindClan", "no such clan");
  player->WaitForText("Nobody is listed here.");
  open("NextPage", "rating.group.week_current");
  open("AllGroups", "rating.group.total");
  open("NextPage", "rating.solo_tournament.week_current");
  player->Sleep(0.2);
  player->Wait("Rewards/Ranges");
  open("GroupCup", "rating.group_tournament.week_current");
  open("NextPage", "rating.solo.total");

  player->Tap("Back");
  player->Wait("Play");
}

}  // namespace
}  // namespace tarvil
