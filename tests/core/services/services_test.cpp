/*
 * Tests the service registry: when the start-up list runs, how services are found, and in which
 * order they go. The small services write to `journal` from their constructors and destructors, so
 * that the order of events can be compared as a list. Other tests build services from templates,
 * and the last one follows a service on the fake network from a pushed event through its request
 * to the stored result.
 */
#include "core/services/services.h"

#include "core/services/service_templates.h"
#include "engine/assets/asset_library.h"
#include "engine/reflect/reflect.h"
#include "network/protocol/clan_api.h"
#include "network_support/network_test.h"
#include "support/log_capture.h"

namespace tarvil {
namespace {

using testing::ElementsAre;

// Outlives the services whose destructors write to it; a test that compares it clears it first.
std::vector<std::string> journal;

struct Early : Tracked, IServiceInit {
  ~Early() override { journal.push_back("~early"); }
  void Init() override { journal.push_back("early.Init"); }
};

// Records whether Early is registered at both ends of its own life, which shows the order of
// creation and removal.
struct Late : Tracked, IService {
  Late() { journal.push_back(Services::Get<Early>() ? "late sees early" : "late is alone"); }
  ~Late() override { journal.push_back(Services::Get<Early>() ? "~late sees early" : "~late is alone"); }
};

struct Special : Late {};

struct Shared : Tracked, IService {};

/// Made before `Shared`, so it goes after it.
struct SharedUser : Tracked, IService {
  // GetKept only looks; GetOrCreate here would make a new Shared in the middle of Reset.
  ~SharedUser() override { journal.push_back(Services::GetKept<Shared>() ? "~user sees shared" : "~user is alone"); }
};

struct ClanWatcher : Component, IService {
  void OnCreate() override {
    Network().AddEventListener(ClientEvents::clan::crud, Handler<&ClanWatcher::LoadMembers>(this));
  }

  Task<> LoadMembers(Ref<CrudClanData> change) {
    const auto reply =
        co_await Network().SendAsync(ClientApi::clanApi::get_members, {.clanUuid = change->create->uuid});
    // One number carries both outcomes: the member count, or the error code negated, so code 7
    // shows as -7.
    members = reply.HasError() ? -reply.error->code : reply.data->list.Count();
  }

  int members = 0;
};

struct Greeter : Component, IService {
  // Copies the greeting as OnCreate sees it, so that a field filled in too late would show as
  // empty.
  void OnCreate() override { greetingAtCreation = greeting; }

  String greeting;
  String greetingAtCreation;
};

class EmptyTemplateList : public Archive {
  const std::vector<std::string>& Entries() const override { return entries; }
  std::string Read(const std::string&) const override { return "{}"; }
  Json ReadDocument(const std::string&) const override { return {{"ServiceTemplates", Json::Object()}}; }

  std::vector<std::string> entries = {"ServiceTemplates.asset"};
};

}  // namespace

// `greetingAtCreation` is left out, so a copy has to set it in its own OnCreate.
TARVIL_REFLECT(Greeter, Component) { TARVIL_FIELDS(greeting); }

namespace {

using ServicesTest = WorldTest;

TEST_F(ServicesTest, FirstUseRunsTheListOnceAndResetUndoesItBackwards) {
  journal.clear();
  Services::SetStartUp([] {
    Services::Create<Early>();
    Services::Create<Late>();
  });
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(Services::Get<Late>());
  // Get has already run the list, so this call adds nothing to the journal.
  Services::InitServices();
  Services::Reset();
  Services::SetStartUp(nullptr);

  // Init waits for the whole list, so "early.Init" comes after Late's constructor.
  EXPECT_THAT(journal, ElementsAre("late sees early", "early.Init", "~late sees early", "~early"));
  EXPECT_FALSE(Services::Get<Early>());
  EXPECT_THROW(Network(), NullError);
}

TEST_F(ServicesTest, FindsByExactClassAndKeepsTheFirst) {
  const auto first = Services::Create<Special>();
  Services::Create<Special>();
  EXPECT_EQ(Services::Get<Special>(), first);
  EXPECT_FALSE(Services::Get<Late>());
}

TEST_F(ServicesTest, AKeptObjectIsNotRegisteredAndIsFoundOnlyWhileItLasts) {
  journal.clear();
  Services::Create<SharedUser>();
  Shared& shared = Services::GetOrCreate<Shared>();
  EXPECT_EQ(&Services::GetOrCreate<Shared>(), &shared);
  EXPECT_EQ(Services::GetKept<Shared>().Get(), &shared);
  EXPECT_FALSE(Services::Get<Shared>());
  Services::Reset();
  // Shared was made last and goes first, so the user's destructor no longer finds it.
  EXPECT_THAT(journal, ElementsAre("~user is alone"));
}

TEST_F(ServicesTest, ShowsOnlyModalMessages) {
  std::vector<String> shown;
  Services::showModalMessage = [&](const String& message) { shown.push_back(message); };
  Services::SystemMessage("quiet", false);
  Services::SystemMessage("loud", true);
  // The callback refers to the local `shown`, so it must be cleared before the test ends.
  Services::showModalMessage = nullptr;
  EXPECT_THAT(shown, ElementsAre("loud"));
}

TEST_F(ServicesTest, AServiceWithoutATemplateIsABareComponent) {
  const LogCapture log;
  const auto service = ServiceTemplates::CreateServiceFromTemplate<ClanWatcher>();
  EXPECT_EQ(service->sceneObject->name, "T");
  EXPECT_EQ(service->sceneObject->GetScene(), world.PersistentScene());
  EXPECT_THAT(log.Warnings(), ElementsAre(testing::HasSubstr("ClanWatcher")));
}

TEST_F(ServicesTest, AServiceFromATemplateIsConfiguredAndOutlivesItsScene) {
  AssetLibrary::Get().SetResources(std::make_shared<EmptyTemplateList>());
  const auto original = SceneObject::CreateDetached("Greeter");
  original->AddComponent<Greeter>()->greeting = "hello";
  // The null entry has to be passed over while the class is searched for.
  ServiceTemplates::Templates()->listTemplates = {nullptr, original.get()};
  const auto scene = world.AddScene("Start");
  world.FinishLoading(scene);

  Services::Add(ServiceTemplates::CreateServiceFromTemplate<Greeter>());
  world.UnloadScene(scene);
  EXPECT_EQ(Services::Get<Greeter>()->greetingAtCreation, "hello");
  EXPECT_EQ(Services::Get<Greeter>()->sceneObject->name, "@Greeter");
}

using ServicesOnline = NetworkTest;

TEST_F(ServicesOnline, FramesDriveTheNetworkAndQuittingClosesIt) {
  const auto watcher = Services::Add(ServiceTemplates::CreateServiceByTypeDontDestroy<ClanWatcher>());
  EXPECT_EQ(watcher->sceneObject->name, "@ClanWatcher");
  servers.Reply("clan.get_members", R"({"list": [{}, {}]})");
  Connect();

  Push("clan_crud", R"({"create": {"uuid": "c1"}})");
  EXPECT_THAT(servers.Requests("clan.get_members"), ElementsAre(Json{{"clanUuid", "c1"}}));
  EXPECT_EQ(watcher->members, 2);

  // While held, the second request stays open and `members` keeps 2 until Fail ends it.
  servers.Hold("clan.get_members");
  Push("clan_crud", R"({"create": {"uuid": "c2"}})");
  EXPECT_EQ(watcher->members, 2);
  servers.Fail("clan.get_members", 7);
  Settle();
  EXPECT_EQ(watcher->members, -7);

  world.quitting.Invoke();
  EXPECT_FALSE(Network().IsConnectToServer(ServerType::LobbyServer));
}

}  // namespace

}  // namespace tarvil
