/*
 * Tests what the client fetches from its servers: documents listed in an HTTP manifest and kept on
 * disk, and constants, insignias and regions asked for over the lobby connection. The document
 * tests publish a manifest, call `Load` and count requests, so that reuse from disk shows as no
 * new fetch. The constants tests prepare a reply before `SignIn`, because signing in starts the
 * requests.
 */
#include "core/game_state/network_values.h"
#include "core/server_data/preload_server_constants_service.h"
#include "core/server_data/region_services.h"
#include "core/server_data/server_resources_service.h"
#include "core/settings/saved_settings.h"
#include "engine/platform/device.h"
#include "engine/platform/folders.h"
#include "network_support/network_test.h"
#include "support/test_http_server.h"

namespace tarvil {
namespace {

using testing::HasSubstr;

class ServerDocuments : public NetworkTest {
 protected:
  static constexpr const char* kManifest = "/resources/manifest.json";

  ServerDocuments() {
    NetworkValues::Get().SetWorkServerDomain(http.Domain());
    http.Put("/products.json", R"([{"id": 1, "price": {"type": "gold", "amount": 5}}])");
    Publish("a");
  }

  void Publish(const char* hash, std::string url = "") {
    if (url.empty()) url = http.Url("/products.json");
    const Json entry = {{"name", "shop_products"}, {"hash", hash}, {"url", url}};
    http.Put(kManifest, Json{{"entries", Json::Array{entry}}}.Dump());
  }

  bool Load() {
    if (!service) service = Spawn<ServerResourcesService>();
    service->OnErrorLoad = [this](const String& text) { error = text; };
    const Task<bool> load = service->LoadResources();
    // A load that does not finish in time counts as failed, and the && keeps Result from being
    // read on an unfinished task.
    return StepUntil([&] { return load.IsDone(); }) && load.Result();
  }

  size_t Fetches() const { return http.Requests("/products.json").size(); }

  TestHttpServer http;
  Handle<ServerResourcesService> service;
  std::string error;
  const Path document = Folders::Persistent() / "products.json";
  const Path savedManifest = Folders::Persistent() / "manifest.json";
};

TEST_F(ServerDocuments, AreFetchedAgainOnlyWhenChangedMissingOrDamaged) {
  ASSERT_TRUE(Load());
  EXPECT_EQ(service->GetResource(ServerResources::shop_products)[0]->price->amount, 5);
  EXPECT_TRUE(service->GetResource(ServerResource<List<int32_t>>{"other"}).IsNull());
  ASSERT_TRUE(Load());
  EXPECT_EQ(Fetches(), 1u);

  // Each cause spoils one part of the saved state, and the Load after it restores everything for
  // the next. "A" differs from "a" only by case, and an unreadable saved manifest loses the known
  // hashes.
  const std::function<void()> causes[] = {
      [&] { Publish("A"); },
      [&] { std::filesystem::remove(document); },
      [&] { ReplaceFile(document, "[{"); },
      [&] { ReplaceFile(savedManifest, "garbage"); },
  };
  for (const auto& cause : causes) {
    const size_t before = Fetches();
    cause();
    EXPECT_TRUE(Load());
    EXPECT_EQ(Fetches(), before + 1);
  }
}

TEST_F(ServerDocuments, EachFetchHasThreeTries) {
  // Five failures: the first Load uses up three and gives up; the second fails twice more and
  // succeeds on the sixth request.
  http.Misbehave("/products.json", {.status = 500, .times = 5});
  EXPECT_FALSE(Load());
  EXPECT_THAT(error, HasSubstr("Error download entries resource -> " + http.Url("/products.json")));
  EXPECT_TRUE(Load());
  EXPECT_EQ(Fetches(), 6u);
}

TEST_F(ServerDocuments, ABadManifestWritesNothing) {
  // None of these gives a usable file name. "manifest.json?v=2" is refused too, since without the
  // query it equals the name of the saved manifest.
  for (const char* path : {"", "/", "/a/.", "/a/..", "/manifest.json?v=2", "/a\\b"}) {
    Publish("a", "http://" + http.Domain() + path);
    EXPECT_FALSE(Load()) << path;
    EXPECT_THAT(error, HasSubstr("does not name a file")) << path;
  }
  Publish("a", "file:///etc/hostname");
  EXPECT_FALSE(Load());
  for (const char* text : {"", "null", "{}", R"({"entries": [{"name": "a"}]})", R"({"entries": [null]})"}) {
    http.Put(kManifest, text);
    EXPECT_FALSE(Load()) << text;
    EXPECT_THAT(error, HasSubstr("Error parsing manifest resources")) << text;
  }
  EXPECT_FALSE(std::filesystem::exists(savedManifest));
}

TEST_F(ServerDocuments, AFailedWriteIsNotRecordedAsDone) {
  // A non-empty directory in the document's place makes the write fail; saving the manifest anyway
  // would record a hash for a document that is not there.
  std::filesystem::create_directories(document / "in the way");
  EXPECT_FALSE(Load());
  EXPECT_FALSE(std::filesystem::exists(savedManifest));
}

class ServerConstants : public NetworkTest {
 protected:
  ServerConstants() { servers.answersByDefault = true; }

  void SignIn() {
    Connect();
    Push("event.account_info", R"({"yourUUID": "u1", "stats": [{"stat": "money", "value": 1}]})");
  }
};

TEST_F(ServerConstants, LoadOnceButAgainAfterAFailure) {
  const auto constants = Spawn<PreloadServerConstantsService>();
  const Task<> early = constants->LoadDataFromServer();
  Settle();
  EXPECT_THROW(early.Result(), NetworkException);

  // A null config makes the load started by the sign-in fail as well, leaving the next call free
  // to ask again.
  servers.Reply("model.config", Json());
  SignIn();
  EXPECT_FALSE(constants->IsValid);

  servers.Reply("model.config", R"({"groupMaxSize": 6})");
  const Task<> load = constants->LoadDataFromServer();
  Settle();
  EXPECT_TRUE(constants->IsValid);
  EXPECT_EQ(constants->ModelConfig->groupMaxSize, 6);
  // After a success the finished task is handed back instead of a new one.
  EXPECT_EQ(constants->LoadDataFromServer(), load);
}

TEST_F(ServerConstants, InsigniasFollowTheirTable) {
  const auto constants = Spawn<PreloadServerConstantsService>();
  servers.Reply("user.insignias", R"({"list": [{"insigniaName": "a", "count": 1}, {"insigniaName": "b"}]})");
  SignIn();
  Push("crud_user_insignia",
       R"({"create": {"insigniaName": "a"}, "update": {"insigniaName": "a", "count": 4}, "delete": "b"})");
  // "a" was already listed, so its create adds no second entry; the update sets 4 and the delete
  // removes "b".
  ASSERT_EQ(constants->InsigniaInfos.Count(), 1);
  EXPECT_EQ(constants->InsigniaInfos[0]->count, 4);
}

TEST_F(ServerConstants, OnlyTheFirstStartPicksTheRegionOfTheSystemsLanguage) {
  std::vector<int32_t> switches;
  RegionServices::switchChatChannel = [&](int32_t id) { switches.push_back(id); };
  const auto regions = Spawn<RegionServices>();
  // A null list leaves region 1 and does not use up the first start, so "Russian" below still
  // picks 7.
  servers.Reply("model.regions", Json());
  SignIn();
  EXPECT_FALSE(regions->RegionsList.HasValue());
  EXPECT_EQ(regions->RegionId.Get(), 1);

  servers.Reply("model.regions", R"({"list": [{"id": 4, "name": "English"}, {"id": 7, "name": "Russian"}]})");
  const auto askAgain = [&](const char* language) {
    Device::Current().systemLanguage = language;
    regions->SetEnabled(false);
    regions->SetEnabled(true);
    Settle();
  };
  askAgain("Russian");
  askAgain("English");
  // Clearing the flag makes the next start count as the first; a language without a region of its
  // own then gets 4.
  SavedSettings::Instance()->isSetSystemLanguage = false;
  askAgain("Klingon");
  EXPECT_THAT(switches, testing::ElementsAre(7, 4));
}

}  // namespace
}  // namespace tarvil
