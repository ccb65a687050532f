/*
 * Plays several clients against one in-process server to check chat, friends, clans, ratings and
 * groups. `Do` sends a command that must succeed, `ErrorOf` one that should be refused, and `Last`
 * and `Events` read what the server pushed to a client's inbox. Nothing here waits in real time:
 * replies are in the inbox when a command returns, and residents get time to answer through
 * `Pass`. Each test starts with a fixture of its own, so players and clans do not carry over.
 */
#include "standin/standin_test.h"

namespace tarvil::standin {
namespace {

using Social = StandinTest;

TEST_F(Social, ChatReachesOnlyThoseItIsFor) {
  TestClient ann = Enter("Ann"), bob = Enter("Bob"), eve = Enter("Eve");
  // Eve leaves the region that Ann and Bob share, so the public message must miss her as well as
  // the private one.
  eve.Do("user.update", {{"regionId", 3}});
  ann.Do("chat.send", {{"message", "all"}, {"peer", {{"type", "public"}}}});
  ann.Do("chat.send", {{"message", "psst"}, {"peer", {{"type", "user"}, {"userUuid", bob.Uuid()}}}});
  // Ann has no clan to talk to, and the system channel is not open to players; both are refused
  // with 103.
  EXPECT_EQ(ann.ErrorOf("chat.send", {{"message", "x"}, {"peer", {{"type", "clan"}}}}), 103);
  EXPECT_EQ(ann.ErrorOf("chat.send", {{"message", "x"}, {"peer", {{"type", "system"}}}}), 103);

  const Json talks = {{"peer", {{"type", "user"}}}};
  // Bob gets the public message and the private one.
  EXPECT_EQ(bob.Events("event.chat.message").size(), 2u);
  EXPECT_TRUE(eve.Events("event.chat.message").empty());
  EXPECT_TRUE(eve.Do("chat.get_history", talks)["list"].Items().empty());
  // The sender receives her own message too, but already marked as read.
  EXPECT_EQ(ann.Last("event.chat.message")["unread"], Json(false));
  EXPECT_EQ(ann.Stat("freeChatMsg"), Json(19));

  const Json message = bob.Last("event.chat.message");
  EXPECT_EQ(message["unread"], Json(true));
  EXPECT_EQ(message["recipient"]["user"]["nickname"], Json("Bob"));
  // Marks the talk with Ann as read up to this id. Only "psst" is in it, as the public message
  // belongs to another peer.
  const Json read =
      bob.Do("chat.read_history", {{"peer", {{"type", "user"}, {"userUuid", ann.Uuid()}}}, {"maxId", message["id"]}});
  ASSERT_EQ(read["list"].Items().size(), 1u);
  EXPECT_EQ(First(read["list"])["message"], Json("psst"));
  EXPECT_EQ(First(read["list"])["unread"], Json(false));
  // Asks again, to show that the mark was stored and not just written into the reply above.
  EXPECT_EQ(First(bob.Do("chat.get_history", talks)["list"])["unread"], Json(false));
}

TEST_F(Social, EachRegionHearsOnlyItsOwnResidentsInItsOwnLanguage) {
  TestClient ann = Enter("Ann"), ivan = Enter("Ivan");
  ivan.Do("user.update", {{"regionId", 2}});
  // Sends the same request for every reader, so any difference in the texts comes from the
  // reader's region.
  const auto publicChat = [](TestClient& reader) {
    const Json history = reader.Do("chat.get_history", {{"peer", {{"type", "public"}}}});
    std::string texts;
    for (const Json& message : history["list"].Items()) {
      texts += message["message"].AsText() + "\n";
    }
    return texts;
  };
  const std::string english = publicChat(ann), russian = publicChat(ivan);
  // The test itself sends no chat, so these lines come from the server's own content.
  EXPECT_NE(english.find("Anyone up for the Summit?"), std::string::npos);
  EXPECT_EQ(english.find("Всем привет"), std::string::npos);
  EXPECT_NE(russian.find("Всем привет"), std::string::npos);
  EXPECT_EQ(russian.find("Anyone up for the Summit?"), std::string::npos);
}

TEST_F(Social, FriendsAreAskedAndGiftsTakenOnce) {
  TestClient ann = Enter("Ann"), bob = Enter("Bob");
  ann.Do("friends.request.send", {{"value", bob.Uuid()}});
  // The one who asked cannot accept on behalf of the one asked.
  EXPECT_EQ(ann.ErrorOf("friends.request.accept", {{"value", bob.Uuid()}}), 102);
  bob.Do("friends.request.decline", {{"value", ann.Uuid()}});
  EXPECT_TRUE(bob.Last("event.friends.requests.incoming")["list"].Items().empty());
  EXPECT_TRUE(ann.Last("event.friends.requests.outgoing")["list"].Items().empty());

  const std::string resident = UuidOf(ann, "Zorya");
  const Json gifts = {{"friendsUuids", Json::Array{resident}}};
  ann.Do("friends.request.send", {{"value", resident}});
  // A resident acts only as the clock moves: this gives Zorya time to accept the friendship, and
  // the next `Pass` to send a gift back.
  Pass(3);
  // An empty `failCause` means that the gift went out.
  EXPECT_EQ(First(ann.Do("friends.send_gift", gifts)["list"])["failCause"], Json(""));
  Pass(3);
  EXPECT_EQ(First(ann.Do("friends.take_gift", gifts)["list"])["gift"]["gold"], Json(50));
  EXPECT_EQ(First(ann.Do("friends.take_gift", gifts)["list"])["failCause"], Json("no_gift"));
  // The 50 gold is counted once; a second payout would have left 8100.
  EXPECT_EQ(ann.Stat("money"), Json(8050));
}

TEST_F(Social, AClanChecksRightsAndDissolvesWithItsLeader) {
  TestClient ann = Enter("Ann"), bob = Enter("Bob");
  ann.Do("clan.create", {{"name", nullptr}, {"entryType", 1}});
  const Json clan = {{"clanUuid", First(ann.Last("clan_crud")["list"])["uuid"]}};
  // Uses `Send` because the message inside the error is checked, which `ErrorOf` does not return.
  EXPECT_EQ(ann.Send("clan.update", {{"name", "iron wolves"}})["error"]["message"], Json("bad_name"));

  bob.Do("clan.invite_user_to_clan.send", clan);
  // Bob made the request himself, so he cannot answer it as if the clan had invited him.
  EXPECT_EQ(bob.ErrorOf("clan.invite_clan_to_user.response", With(clan, {{"accept", true}})), 103);
  EXPECT_EQ(First(ann.Last("clan_invite_crud")["list"])["type"], Json("user_to_clan"));
  ann.Do("clan.invite_user_to_clan.response", {{"userUuid", bob.Uuid()}, {"accept", true}});
  EXPECT_EQ(bob.Last("clan_member_crud")["list"].Items().size(), 2u);
  // Joining also clears the invitations that were waiting for Bob.
  EXPECT_TRUE(bob.Last("clan_invite_me_crud")["list"].Items().empty());
  EXPECT_EQ(bob.ErrorOf("clan.kick", {{"userUuid", ann.Uuid()}}), 103);

  // Role 1 hands the clan over: Ann can no longer rename it, and it ends when Bob leaves.
  ann.Do("clan.set_role", {{"userUuid", bob.Uuid()}, {"role", 1}});
  EXPECT_EQ(ann.ErrorOf("clan.update", {{"name", "Mine"}}), 103);
  bob.Do("clan.leave");
  EXPECT_EQ(ann.Last("clan_member_crud"), Json::Parse(R"({"list":[]})"));
  EXPECT_EQ(ann.ErrorOf("clan.get_info", clan), 102);
  // Ann never left by herself, yet the end of the clan gives her membership an exit date.
  EXPECT_TRUE(First(ann.Do("user.clan_history", {{"userUuid", ann.Uuid()}})["list"])["exitDate"].IsInteger());
}

TEST_F(Social, TheMembersOfARecruitingClanSeeItsInvitationToANewcomer) {
  TestClient ann = Enter("Ann");
  // A newcomer finds an invitation waiting right after entering, with no command sent for it.
  const Json invitation = First(ann.Last("clan_invite_me_crud")["list"]);
  ann.Do("clan.invite_clan_to_user.response", {{"clanUuid", invitation["clan"]["uuid"]}, {"accept", true}});
  // Bob has to enter after Ann has joined, because it is his arrival that makes her clan invite
  // him.
  TestClient bob = Enter("Bob");
  const Json invites = ann.Last("clan_invite_crud");
  ASSERT_EQ(invites["list"].Items().size(), 1u);
  EXPECT_EQ(First(invites["list"])["user"]["uuid"], Json(bob.Uuid()));
  EXPECT_EQ(First(invites["list"])["type"], Json("clan_to_user"));
}

TEST_F(Social, ANewClanIsNamedInItsFoundersLanguage) {
  for (const auto& [nickname, later, name] :
       {std::tuple{"Ivan", "", "Клан: Ivan"}, {"Olga", "English", "Olga's clan"}}) {
    // Logs in by hand because `Enter` would create the player without a language.
    TestClient founder(*server, LogIn(nickname)["authInfo"]["authURL"].AsText());
    founder.Do("user.create", {{"nickname", nickname}, {"avatar", "male1"}, {"flag", "ru"}, {"lang", "ru"}});
    // An empty text means no change. Olga starts in Russian and switches before founding, so the
    // language at that moment decides: "Olga's clan".
    if (*later) founder.Do("user.update", {{"lang", later}});
    founder.Do("clan.create");
    EXPECT_EQ(First(founder.Last("clan_crud")["list"])["name"], Json(name));
  }
}

TEST_F(Social, LastWeeksTablesHoldOnlyThoseWhoScoredInIt) {
  TestClient ann = Enter("Ann");
  ann.Do("clan.create");
  const Json founded = First(ann.Last("clan_crud")["list"])["uuid"];
  const auto lists = [&](const std::string& command, const char* entrant, const char* key, const Json& whom) {
    const Json rows = ann.Do(command, {{"withMe", true}})["list"];
    // An empty table would let the checks for absence pass without proving anything.
    EXPECT_FALSE(rows.Items().empty()) << command;
    return std::ranges::any_of(rows.Items(), [&](const Json& row) { return row[entrant][key] == whom; });
  };
  EXPECT_FALSE(lists("rating.clan.week_prev", "clan", "uuid", founded));
  EXPECT_TRUE(lists("rating.clan.week_current", "clan", "uuid", founded));
  EXPECT_FALSE(lists("rating.solo.week_prev", "user", "nickname", Json("Ann")));
  EXPECT_TRUE(lists("rating.solo.week_current", "user", "nickname", Json("Ann")));
  const Json lastWeek = ann.Do("rating.clan.week_prev");
  for (const Json& row : lastWeek["list"].Items()) EXPECT_GT(row["score"].AsInteger(), 0) << row.Dump();
}

TEST_F(Social, AGroupsEmblemIsAnAvatar) {
  TestClient ann = Enter("Ann");
  const Json rating = ann.Do("rating.group.total");
  ASSERT_FALSE(rating["list"].Items().empty());
  for (const Json& row : rating["list"].Items()) {
    // Avatars have names such as "male1"; the search also accepts "female", which contains the
    // same letters.
    EXPECT_NE(row["group"]["emblem"].AsText().find("male"), std::string::npos) << row.Dump();
  }
}

TEST_F(Social, AGroupTakesPeopleAndResidentsUpToItsSize) {
  TestClient ann = Enter("Ann"), bob = Enter("Bob");
  ann.Do("group.create", {{"minLevel", 0}, {"mode", 0}});
  ann.Do("group.invites.group.send", {{"userUUID", bob.Uuid()}});
  const Json invitation = bob.Last("event.group.invitation.personal");
  EXPECT_EQ(invitation["approvedByUser"], Json(false));
  // Ann sent the invitation, so the approval still missing is Bob's and she cannot give it.
  EXPECT_EQ(ann.ErrorOf("group.invites.group.accept", {{"userUUID", bob.Uuid()}}), 103);
  bob.Do("group.invites.my.accept", {{"groupUUID", invitation["group"]["uuid"]}});

  // Ann and Bob leave four of the six places free, so one of these five residents cannot get in.
  for (const char* resident : {"Pebble", "Quill", "Sparrow", "Juniper", "Rookie77"}) {
    ann.Do("group.invites.group.send", {{"userUUID", UuidOf(ann, resident)}});
  }
  Pass(3);
  EXPECT_EQ(bob.Last("event.group.info")["group"]["participants"].Items().size(), 6u);
  // Once the group is full, the invitation left over is gone too.
  EXPECT_TRUE(ann.Do("group.invites.group")["list"].Items().empty());

  bob.Disconnect();
  EXPECT_EQ(ann.Last("event.online"), (Json{{"uuid", bob.Uuid()}, {"online", false}}));
  ann.Do("group.kick", {{"value", bob.Uuid()}});
  // Bob was removed while offline, so he learns of it on his next entry. The event must be there
  // with a null group; a missing event would not compare equal.
  EXPECT_EQ(Enter("Bob").Last("event.group.info"), Json::Parse(R"({"group":null})"));
}

}  // namespace
}  // namespace tarvil::standin
