/*
 * Drives a live clan service with server pushes and compares what its tables hold after each one.
 * The fixture connects with the member fetch set to fail, so the tables change through pushes
 * alone until a test scripts another answer. A test gives Play a reader for one table and a run of
 * pushes, and the state left by one push is the start of the next. The last test instead follows
 * how membership and leadership depend on the fetched member list.
 */
#include "social/clans/model/clan_service.h"

#include "core/game_state/game_info.h"
#include "network_support/network_test.h"

namespace tarvil::social {
namespace {

class ClanTables : public NetworkTest {
 protected:
  struct Change {
    const char* push;
    /// What the table holds after it.
    const char* held;
  };

  ClanTables() {
    servers.Fail("clan.get_members", 100);
    Connect();
  }

  // The table is not reset between entries, so a held value rests on the pushes before it too. A
  // mismatch names its push and lets the run go on.
  void Play(const char* event, const std::function<std::string()>& held, std::initializer_list<Change> changes) {
    for (const Change& change : changes) {
      Push(event, change.push);
      EXPECT_EQ(held(), change.held) << "after " << change.push;
    }
  }

  // Rows keep the table's order, and one without a card gives a question mark: a, none and b read
  // "a?b". The pointer to member lets one helper read user or clan cards.
  static std::string Uuids(const auto& rows, auto card) {
    std::string uuids;
    for (const auto& row : rows) uuids += (*row).*card ? ((*row).*card)->uuid : String("?");
    return uuids;
  }

  // Initialised before the constructor body runs, so the service is registered by the time of
  // Connect.
  const Handle<ClanService> clans = Services::Add(ClanService::Create());
};

TEST_F(ClanTables, TheRecordTakesOnePartOfEachPush) {
  const auto name = [&] { return std::string(clans->ClanInfo.ClanData ? clans->ClanInfo.ClanData->name : String()); };
  // When a push has several parts, one wins: update or create over delete, and delete over list.
  // Applying both parts of the fourth push would lose "Renamed". A push with no part clears the
  // record.
  Play("clan_crud", name,
       {{R"({"update": {"name": "Early"}})", ""},
        {R"({"list": [{"name": "First"}, {"name": "Second"}]})", "First"},
        {R"({"update": {"minRank": 3}})", "First"},
        {R"({"update": {"name": "Renamed"}, "delete": {}})", "Renamed"},
        {R"({"delete": {}, "list": [{"name": "Listed"}]})", ""},
        {R"({"create": {"name": "Made"}, "delete": {}})", "Made"},
        {"{}", ""}});
}

TEST_F(ClanTables, InvitationsEndWithAnUpdateAndDifferOnAnEmptyPush) {
  // Create appends without looking for duplicates, so "a?b" becomes "a?ba"; the update for a then
  // removes both of its rows. Rows without a user survive removal by uuid.
  Play("clan_invite_crud", [&] { return Uuids(clans->ClanInvitesList, &ClanInviteData::user); },
       {{R"({"list": [{"user": {"uuid": "a"}}, {}, {"user": {"uuid": "b"}}]})", "a?b"},
        {R"({"create": {"user": {"uuid": "a"}}})", "a?ba"},
        {R"({"update": {"userUuid": "a"}})", "?b"},
        {R"({"delete": {"userUuid": "b"}})", "?"},
        {"{}", ""}});
  // An empty push leaves this table as it was, while the same push emptied the one above.
  Play("clan_invite_me_crud", [&] { return Uuids(clans->ClanInvitesListMy, &ClanInviteMeData::clan); },
       {{R"({"list": [{}, {"clan": {"uuid": "x"}}, {"clan": {"uuid": "y"}, "type": "user_to_clan"}]})", "?xy"},
        {"{}", "?xy"},
        {R"({"update": {"clanUuid": "x"}})", "?y"}});

  EXPECT_TRUE(clans->IsSendInviteToClan("y", ClanInviteType::user_to_clan));
  EXPECT_FALSE(clans->IsSendInviteToClan("y", ClanInviteType::clan_to_user));
  EXPECT_FALSE(clans->IsSendInviteToClan("x", ClanInviteType::user_to_clan));
}

TEST_F(ClanTables, MembersTakeEveryPartOfAPush) {
  // The list has the last word over the created z, yet the create and delete of the second push
  // both take effect. An update for an unknown uuid adds no row.
  Play("clan_member_crud", [&] { return Uuids(clans->ClanListMembers, &ClanMemberData::user); },
       {{R"({"create": {"user": {"uuid": "z"}}, "list": [{}, {"user": {"uuid": "a"}}]})", "?a"},
        {R"({"create": {"user": {"uuid": "b"}, "weekScore": 4}, "delete": {"userUuid": "a"}})", "?b"},
        {R"({"update": {"userUuid": "stranger", "totalScore": 1}})", "?b"},
        {R"({"update": {"userUuid": "b", "totalScore": 9}})", "?b"}});
  // The last update carried totalScore alone, so weekScore must keep the 4 it was created with.
  EXPECT_EQ(clans->ClanListMembers.Last()->totalScore, 9);
  EXPECT_EQ(clans->ClanListMembers.Last()->weekScore, 4);
}

TEST_F(ClanTables, MembershipCountsOnceTheMembersHaveBeenFetched) {
  GameInfo::Get().AccountInfo = AccountInfo{.yourUUID = "me"};
  int updates = 0;
  clans->OnUpdate.Subscribe([&] { ++updates; });
  // With the fetch left unanswered the clan record is known but its members are not, and both
  // questions must still be answered no.
  servers.Hold("clan.get_members");
  Push("clan_crud", R"({"create": {"uuid": "c1"}})");
  EXPECT_FALSE(clans->IsInClan() || clans->ImLeaderInClan(""));

  servers.Reply("clan.get_members", R"({"list": [{"user": {"uuid": "me"}, "role": "commander"}]})");
  Settle();
  EXPECT_EQ(updates, 2);
  EXPECT_TRUE(clans->IsInClan() && clans->ImLeaderInClan("") && clans->ImLeaderInClan("c1"));
  EXPECT_FALSE(clans->ImLeaderInClan("c2"));

  servers.Reply("clan.get_members", R"({"list": []})");
  clans->UpdateMembersInClan("c2");
  Settle();
  servers.Fail("clan.get_members", 100);
  clans->UpdateMembersInMyClan();
  Settle();
  EXPECT_TRUE(clans->InMember("me")) << "neither another clan's list nor an error may replace the own";

  Push("clan_member_crud", R"({"update": {"userUuid": "me", "role": "deputy"}})");
  EXPECT_FALSE(clans->ImLeaderInClan(""));
}

}  // namespace
}  // namespace tarvil::social
