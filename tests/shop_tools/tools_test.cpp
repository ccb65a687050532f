/*
 * Checks push tokens and topics, the analytics back ends and the sign-in benches by the calls that
 * leave them. The push tests connect and call Init first, and then vary the order of tokens and
 * account events, since that order decides when a token is sent. The analytics test gives the same
 * two events to three back ends and compares the complete list in the shared sink, so an extra
 * call fails it as surely as a missing one. The bench tests look at the lines shown, the log and
 * the login request.
 */
#include <gmock/gmock.h>

#include "engine/platform/folders.h"
#include "engine/platform/outside/analytics_sink.h"
#include "network_support/network_test.h"
#include "shop_tools/analytics/analytics_back_ends.h"
#include "shop_tools/push/model/push_service.h"
#include "shop_tools/test_scenes/network_bench.h"
#include "support/log_capture.h"

namespace tarvil::shop_tools {
namespace {

using testing::ElementsAre;

// Gives each test its own PushService and reduces the recorded user.update requests to their
// pushId values. The list keeps order and repeats, so "t1", "t1" shows a token that was sent
// twice. A request without a pushId adds an empty string instead of being skipped, and so would
// still fail an exact comparison.
class PushTokens : public NetworkTest {
 protected:
  std::vector<std::string> SentTokens() const {
    std::vector<std::string> tokens;
    for (const Json& params : servers.Requests("user.update")) tokens.emplace_back(params["pushId"].TextOr(""));
    return tokens;
  }
  // The event carries nothing but a money stat, so a token sent after it is due to the sign-in
  // itself and not to a changed notification setting.
  void SignIn() { Push("event.account_info", R"({"yourUUID": "me", "stats": [{"stat": "money", "value": 1}]})"); }

  Handle<PushService> push = Services::Create<PushService>();
};

TEST_F(PushTokens, OnlyARealTokenIsSentAndAChangedOneIsSentAgain) {
  servers.Reply("user.update");
  Connect();
  push->Init();
  SignIn();
  EXPECT_TRUE(SentTokens().empty()) << "signing in before any token arrived sends nothing";

  // The second "t1" repeats a token the server has accepted and causes no request, while "t2"
  // differs and goes out without another sign-in. Three calls therefore leave two tokens.
  push->OnTokenReceived("t1");
  Settle();
  push->OnTokenReceived("t1");
  Settle();
  push->OnTokenReceived("t2");
  Settle();
  EXPECT_THAT(SentTokens(), ElementsAre("t1", "t2"));
  EXPECT_TRUE(push->tokenApplied);
}

TEST_F(PushTokens, ARefusedTokenIsSentAgainOnTheNextSignIn) {
  servers.Fail("user.update", 500);
  Connect();
  push->Init();
  push->OnTokenReceived("t1");
  Settle();
  EXPECT_FALSE(push->tokenApplied);
  // From here the server accepts the command. The token is not handed over again, so the second
  // "t1" must come from what the service kept after the refusal.
  servers.Reply("user.update");
  SignIn();
  EXPECT_THAT(SentTokens(), ElementsAre("t1", "t1"));
  EXPECT_TRUE(push->tokenApplied);
}

TEST_F(PushTokens, TheTopicFollowsBothNotificationSwitches) {
  // Installed before Init, so the topic requests the service makes from then on are recorded here.
  auto& provider = PushProvider::Use<LocalPushProvider>();
  Connect();
  push->Init();
  const auto settings = [&](bool enabled, bool gameEvents) {
    const Json notification{{"enabled", enabled}, {"gameEvents", gameEvents}};
    const Json stat{{"stat", "settings"}, {"value", Json{{"notification", notification}}}};
    Push("event.account_info", Json{{"yourUUID", "me"}, {"stats", Json::Array{stat}}});
  };
  // The event switch stays on throughout, so the general one decides: off asks to leave the topic,
  // the same settings again ask for nothing, and on asks to join. Three events make two requests.
  settings(false, true);
  settings(false, true);
  settings(true, true);
  using Request = LocalPushProvider::TopicRequest;
  EXPECT_THAT(provider.topicRequests, ElementsAre(Request{"gameEvents", false}, Request{"gameEvents", true}));
}

TEST(AnalyticsBackEnds, EachGetsTheEventInItsOwnForm) {
  auto& sink = AnalyticsSink::Use<LocalAnalyticsSink>();
  // The comparison below is exact, so calls left over from an earlier run must not be in the file.
  std::filesystem::remove(Folders::Persistent() / "analytics.jsonl");
  SdkAnalyticsImpl sdk;
  sdk.apiKey = MakeRef<SdkAnalyticsApiKey>();
  // Two platforms have credentials, and the expected initialize call carries the key of the
  // Android entry. Of its secret only the fact that there is one is recorded, never the text.
  sdk.apiKey->Credentials.Add(MakeRef<SdkCredentials>(SdkCredentials{.Platform = SdkPlatform::IOS, .Key = "ios"}));
  sdk.apiKey->Credentials.Add(
      MakeRef<SdkCredentials>(SdkCredentials{.Platform = SdkPlatform::Android, .Key = "k", .Secret = "s3cret"}));
  // No key is set on this one, which is why its create call is expected with a null apiKey.
  AttributionAnalyticsImpl tracker;
  EngineAnalyticsImpl engine;

  // An id set before Init leaves no call at all. The only customUserId in the list is "u1", set
  // after the back ends ran.
  tracker.SetUserID("early");
  // The back ends run one after another, so the sink's list falls into three blocks. The same
  // values arrive in different forms: the first writes true as "True" but keeps 3 a number, the
  // tracker turns both into strings, and the engine keeps both types. The engine's Init adds no
  // call of its own.
  for (AnalyticsBase* backEnd : std::initializer_list<AnalyticsBase*>{&sdk, &tracker, &engine}) {
    backEnd->Init();
    backEnd->SendParamEvent("win", "solo", true);
    backEnd->SendParamEvent("rank", "index", 3);
  }
  tracker.SetUserID("u1");

  std::vector<std::string> lines;
  for (const Json& call : sink.Calls()) lines.push_back(call.Dump());
  EXPECT_THAT(
      lines,
      ElementsAre(R"({"backEnd":"sdk","call":"initialize","data":{"key":"k","hasSecret":true}})",
                  R"({"backEnd":"sdk","call":"customEvent","data":{"name":"win","parameters":{"solo":"True"}}})",
                  R"({"backEnd":"sdk","call":"customEvent","data":{"name":"rank","parameters":{"index":3}}})",
                  R"({"backEnd":"tracker","call":"create","data":{"apiKey":null}})",
                  R"({"backEnd":"tracker","call":"start","data":null})",
                  R"({"backEnd":"tracker","call":"trackEvent","data":{"name":"win","parameters":{"solo":"True"}}})",
                  R"({"backEnd":"tracker","call":"trackEvent","data":{"name":"rank","parameters":{"index":"3"}}})",
                  R"({"backEnd":"engine","call":"customEvent","data":{"name":"win","parameters":{"solo":true}}})",
                  R"({"backEnd":"engine","call":"customEvent","data":{"name":"rank","parameters":{"index":3}}})",
                  R"({"backEnd":"tracker","call":"customUserId","data":"u1"})"));
}

using TestScenes = NetworkTest;

TEST_F(TestScenes, TheSignInCodeIsNeverLoggedOrShown) {
  LogCapture log;
  const auto bench = Spawn<PlatformSignInTest>();
  std::vector<std::string> shown;
  bench->onLogMessage.Subscribe([&](const String& line) { shown.emplace_back(line); });
  // The callback is called directly, so no platform sign-in has to run. The real code and the
  // empty one must give different lines, and neither line may quote the code.
  bench->CallbackAfterGetCode("4/secret-code");
  bench->CallbackAfterGetCode("");
  EXPECT_THAT(shown, ElementsAre("code received", "code is null"));
  EXPECT_FALSE(log.Contains("secret-code"));
}

TEST_F(TestScenes, TheBenchSignsInWithTheDeviceIdOfItsSetting) {
  servers.Reply("auth.login.uuid");
  Connect(ServerType::Authorization);
  const auto bench = Spawn<shop_tools::Test>();
  bench->serverAddress = "ws://scripted/client";
  // The default is checked before it is replaced. The request below then proves that Authorize
  // reads the field when it is called.
  EXPECT_EQ(bench->deviceUuid, "987654321");
  bench->deviceUuid = "bench-device";
  bench->Authorize();
  Settle();
  // An ASSERT, because the next check reads element 0 and must not run on an empty list.
  ASSERT_EQ(servers.Requests("auth.login.uuid").size(), 1u);
  EXPECT_EQ(servers.Requests("auth.login.uuid")[0],
            Json::Parse(R"({"device_os": "Android", "device_uuid": "bench-device"})"));
}

}  // namespace
}  // namespace tarvil::shop_tools
