/*
 * Declares the rating commands, each a descriptor that pairs one leaderboard and period with the
 * type of its list. The period is part of the command name and not a parameter, so every
 * combination needs its own descriptor. The reply type depends on who is ranked: users, tournament
 * groups, clans or groups.
 */
#pragma once

#include "network/client/network_controller.h"
#include "network/records/metagame/ratings.h"

namespace tarvil::inline network {

namespace ClientApi::rating {
inline constexpr ApiMethod<RatingParams, UserSoloRatingListData> soloTotal{"rating.solo.total"};
inline constexpr ApiMethod<RatingParams, UserSoloRatingListData> soloWeekCurrent{"rating.solo.week_current"};
inline constexpr ApiMethod<RatingParams, UserSoloRatingListData> soloWeekPrev{"rating.solo.week_prev"};
// The beginner and expert boards have a descriptor for the current week only, with no total or
// previous week.
inline constexpr ApiMethod<RatingParams, UserSoloRatingListData> soloBeginnerWeekCurrent{
    "rating.solo.beginner.week_current"};
inline constexpr ApiMethod<RatingParams, UserSoloRatingListData> soloExpertWeekCurrent{
    "rating.solo.expert.week_current"};
inline constexpr ApiMethod<RatingParams, UserSoloRatingListData> soloKillsTotal{"rating.solo.kills.total"};
inline constexpr ApiMethod<RatingParams, UserSoloRatingListData> soloKillsWeekCurrent{"rating.solo.kills.week_current"};
inline constexpr ApiMethod<RatingParams, UserSoloRatingListData> soloKillsWeekPrev{"rating.solo.kills.week_prev"};
// The only command here that takes a RatingNamedParam; a RatingParams does not fit it.
inline constexpr ApiMethod<RatingNamedParam, UserSoloRatingListData> friendsTotal{"rating.friends.total"};
// Solo tournaments reuse the list type of the ordinary solo ratings, so a reader of that type
// serves both.
inline constexpr ApiMethod<RatingParams, UserSoloRatingListData> soloTournamentWeekCurrent{
    "rating.solo_tournament.week_current"};
inline constexpr ApiMethod<RatingParams, UserSoloRatingListData> soloTournamentWeekPrev{
    "rating.solo_tournament.week_prev"};
// Group tournaments have a list type of their own, which is not the GroupRatingListData of the
// plain group ratings below.
inline constexpr ApiMethod<RatingParams, GroupTournamentTopRatingListData> groupTournamentWeekCurrent{
    "rating.group_tournament.week_current"};
inline constexpr ApiMethod<RatingParams, GroupTournamentTopRatingListData> groupTournamentWeekPrev{
    "rating.group_tournament.week_prev"};
inline constexpr ApiMethod<RatingParams, ClanRatingListData> clanTotal{"rating.clan.total"};
inline constexpr ApiMethod<RatingParams, ClanRatingListData> clanWeekCurrent{"rating.clan.week_current"};
inline constexpr ApiMethod<RatingParams, ClanRatingListData> clanWeekPrev{"rating.clan.week_prev"};
inline constexpr ApiMethod<RatingParams, GroupRatingListData> groupTotal{"rating.group.total"};
// Groups have a total and a current week, but no previous week as clans do.
inline constexpr ApiMethod<RatingParams, GroupRatingListData> groupWeekCurrent{"rating.group.week_current"};
}  // namespace ClientApi::rating

}  // namespace tarvil::inline network
