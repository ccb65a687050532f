/*
 * Drives a player's way into the game against scripted servers: the start of the services, the
 * login, the choice between a known player and a new one, and the binding of further accounts. A
 * typical case scripts a reply, begins the login, lets it settle and then looks at the dialogs,
 * the log and the requests that the servers received. A refused login shows itself as an open
 * dialog whose button tries again, so pressing it moves a case on to its next reply. The fixtures
 * put back the device and the settings, which outlive a case.
 */
#include "app/service_list.h"
#include "app/sign_in/account_controller.h"
#include "app/sign_in/authorization_start_scene.h"
#include "app/sign_in/developer_sign_in.h"
#include "core/game_state/game_info.h"
#include "core/game_state/lobby_authorization_service.h"
#include "core/game_state/update_events_from_server.h"
#include "core/settings/saved_settings.h"
#include "engine/assets/scene_loader.h"
#include "engine/base/core/type_name.h"
#include "engine/platform/device.h"
#include "engine/platform/outside/games_account.h"
#include "network_support/network_test.h"
#include "scene_support/scene_source.h"
#include "shop_tools/push/model/push_service.h"
#include "shop_tools/shop/model/shop_service.h"
#include "shop_tools/support/model/crash_report_settings_service.h"
#include "support/log_capture.h"
#include "support/test_http_server.h"
#include "ui/scenes/loading_screen.h"

namespace tarvil::app {
namespace {

using ui::ModalQuestionWindow;

/// Starts the registry with the game's own list of services.
class ServiceList : public WorldTest {
 protected:
  ServiceList() { Services::SetStartUp(&CreateServices); }
  // The registry and the settings outlive the test: the tests that follow would start the whole game, and at the
  // address of a server that is gone.
  ~ServiceList() override {
    Services::SetStartUp(nullptr);
    SavedSettings::InstanceProp().Force(Ref<SavedSettings>(SavedSettings(settings)));
  }

 private:
  // A copy by value, made before the constructor's body, so a case that changes the shared
  // instance, for example its serverUrl, does not change what the destructor puts back.
  const SavedSettings settings = *SavedSettings::Instance();
};

TEST_F(ServiceList, TheFirstDownloadGoesToTheSavedDomain) {
  TestHttpServer saved;
  SavedSettings::Instance()->serverUrl = saved.Domain();
  // Capturing starts before InitServices, so a warning or error raised while the services start
  // fails the case. The saved address is set earlier still, since the first download is expected
  // there.
  const LogCapture log;
  Services::InitServices();
  EXPECT_THAT(log.Warnings(), testing::IsEmpty());
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
  EXPECT_TRUE(StepUntil([&] { return !saved.Requests("/resources/manifest.json").empty(); }));
}

TEST_F(ServiceList, RegistersEveryServiceOnceInItsOrderAndTheCoreObjectsFirst) {
  const LogCapture log;
  Services::InitServices();
  std::vector<std::string> registered;
  for (const Handle<Tracked>& service : Services::All()) {
    // Applied to a reference to a polymorphic object, typeid gives the run-time type, so the list
    // holds each service's own name and not Tracked.
    const Tracked& object = *service;
    registered.push_back(ShortTypeName(typeid(object)));
  }
  // The log of a start tells the same order.
  EXPECT_TRUE(log.Contains(fmt::format("Services.Init: 42 registered: {}", fmt::join(registered, ", "))));
  // ElementsAre fixes both order and number: a new service needs its place in this list and a
  // higher count than 42 in the log line above.
  EXPECT_THAT(
      registered,
      testing::ElementsAre(
          "NetworkValues", "UiService", "AnalyticsService", "SetupService", "PreloadServerConstantsService",
          "ServerResourcesService", "ChatService", "PingService", "ReconnectService", "GroupService", "TutorialService",
          "DownloadAssetsService", "DownloadAssetsUiService", "ImageDownloaderService", "SfxService",
          "AchievementsService", "InventoryService", "ClanService", "TournamentGroupService", "PreloadSceneDispatcher",
          "ShopService", "SystemMessageService", "UserStateService", "ClientSettingsService", "PushSdkService",
          "RegionServices", "CrashReportSettingsService", "FriendsService", "FriendsServiceUi", "AccountService",
          "TournamentSoloService", "DailyPersonalTasksService", "PushService", "DailyLocationTasksService",
          "DailyTasksService", "BattleService", "MatchmakingService", "RewardService", "QueueService",
          "SettingsService", "AnnouncementService", "LobbyAuthorizationService"));
  // Found from the first, and the same object as the one registered last.
  EXPECT_EQ(Services::Get<LobbyAuthorizationService>().Get(), &LobbyAuthorizationService::Get());
  EXPECT_FALSE(Services::Get<GameInfo>());
  EXPECT_FALSE(Services::Get<UpdateEventsFromServer>());
  EXPECT_EQ(Services::Get<shop_tools::PushSdkService>()->sceneObject->name, "PushSdkService");
  EXPECT_EQ(Services::Get<shop_tools::CrashReportSettingsService>()->sceneObject->name, "@CrashReportSettingsService");
}

/// The start scene, held at its terms window so that a test can begin the sign-in itself.
class SignIn : public NetworkTest {
 protected:
  // It names a lobby but carries no userInfo, so a login with it ends at the form for a new
  // player. The method that is listed twice must count as one account.
  static constexpr const char* kWelcome = R"({"authInfo": {"authURL": "ws://lobby/client?token=secret",
    "registeredAuthMethods": ["byUUID", "byUUID"]}})";

  SignIn() {
    Services::Add(Spawn<shop_tools::ShopService>());
    SceneLoader::Load("Start", LoadMode::Single);
    Step();
    registration = ComponentOn<Registration>("SignIn");
    scene = ComponentOn<AuthorizationStartScene>("SignIn");
  }
  // The device outlives the test: a phone played by one would send the next one's sign-in the mobile way.
  ~SignIn() override { Device::Current() = device; }

  // The half second lets the dialog close, since the callback of the button runs after that, and
  // lets a retry get its reply. The assertion on IsShow leaves this helper and not the calling
  // case, which goes on after the failure.
  void Press(const Handle<ModalQuestionWindow>& window, int32_t button = ModalQuestionWindow::kCenter) {
    ASSERT_TRUE(window->IsShow());
    window->OnPressButton(button);
    StepFor(0.5f);
  }

  bool IsCreatingPlayer() const { return scene->windowSelectAvatarAndFlag->sceneObject->IsActiveSelf(); }

  const Device device = Device::Current();
  LogCapture log;
  Handle<Registration> registration;
  Handle<AuthorizationStartScene> scene;
};

TEST_F(SignIn, AReplyWithoutALobbyIsARefusalAndItsRetryLogsInOnce) {
  // A number where the address belongs names no lobby either.
  servers.Reply("auth.login.uuid", R"({"authInfo": {"authURL": -1.5}})");
  registration->StartAuthReg();
  Settle();
  EXPECT_TRUE(log.Contains("authURL is not a WebSocket address"));
  EXPECT_EQ(servers.Connects().size(), 1u);
  servers.Reply("auth.login.uuid", R"({"authInfo": {"authURL": ""}})");
  Press(registration->modalWindow);
  EXPECT_TRUE(log.Contains("authURL == null"));
  EXPECT_FALSE(log.Contains("Success AuthLog") || log.Contains("success_authorization_on_server"));

  servers.Reply("auth.login.uuid", kWelcome);
  Press(registration->modalWindow);
  // One refused login for the number, one for the empty address and the good one make 3. The
  // lobby's own connection brings the connects to 4, so a retry that logged in twice would show in
  // these counts.
  EXPECT_EQ(servers.Requests("auth.login.uuid").size(), 3u);
  EXPECT_EQ(servers.Connects().size(), 4u);
  EXPECT_TRUE(IsCreatingPlayer());
  EXPECT_EQ(AccountController::accounts.Count(), 1);
}

TEST_F(SignIn, AKnownPlayerWhoseRecordCameSpoiledIsNeverAskedToMakeAnother) {
  const auto reply = [](const char* userInfo) {
    return Json::Parse(
        fmt::format(R"({{"authInfo": {{"authURL": "ws://lobby/client?token=t"}}, "userInfo": {}}})", userInfo));
  };
  // Here refused expects the dialog about an unreadable answer, and creating the form for a new
  // player. Null alone means that there is no such player; an empty object or empty stats is still
  // a known one, and a value of the wrong type, even deep inside stats, is refused and not taken
  // for a newcomer.
  const struct {
    const char* userInfo;
    bool refused;
    bool creating;
  } cases[] = {
      {R"({"stats": []})", false, false},
      {"{}", false, false},
      {"null", false, true},
      {R"("x")", true, false},
      {"7", true, false},
      {"[]", true, false},
      {R"({"stats": [{"stat": "money", "value": "x"}]})", true, false},
  };
  for (const auto& [userInfo, refused, creating] : cases) {
    SCOPED_TRACE(userInfo);
    servers.Reply("auth.login.uuid", reply(userInfo));
    registration->AuthUuid();
    Settle();
    EXPECT_EQ(registration->modalWindow->IsShow(), refused);
    EXPECT_EQ(IsCreatingPlayer(), creating);
    if (refused) {
      EXPECT_EQ(registration->modalWindow->textMessage->GetText(), "The server's answer could not be read. Try again.");
      // Once the server answers soundly, the retry of the window's button signs in as the known player.
      servers.Reply("auth.login.uuid", reply(R"({"stats": []})"));
      Press(registration->modalWindow);
      EXPECT_FALSE(IsCreatingPlayer());
      EXPECT_TRUE(registration->userInfo);
    }
    // The null case leaves the form open, which would make the next case see it as its own.
    scene->windowSelectAvatarAndFlag->sceneObject->SetActive(false);
  }
}

TEST_F(SignIn, TheLobbysAccountTakesAPlayerWhoseRecordWasLostToTheMenu) {
  servers.Reply("auth.login.uuid", kWelcome);
  registration->StartAuthReg();
  Settle();
  ASSERT_TRUE(IsCreatingPlayer());
  // The reply had no userInfo, so the form is up until this account arrives over the lobby
  // connection; its stats show that the player exists, and the form has to give way.
  Push("event.account_info", R"({"yourUUID": "me", "stats": [{"stat": "nickname", "value": "Hawk"}]})");
  EXPECT_FALSE(IsCreatingPlayer());
  EXPECT_TRUE(log.Contains("The lobby knows the player whom the login reply did not"));
}

TEST_F(SignIn, TheNewPlayersFormTakesTheSignInStatusAway) {
  const Handle<Text> status = ComponentOn<ui::UiLoadBackground>("LoadingView")->loadingLabel;
  ASSERT_TRUE(status->sceneObject->IsActiveInHierarchy());
  servers.Reply("auth.login.uuid", kWelcome);
  registration->StartAuthReg();
  Settle();
  ASSERT_TRUE(IsCreatingPlayer());
  // The status is given a second to go. It is looked at in the hierarchy, so hiding a parent of
  // the label counts too.
  StepFor(1);
  EXPECT_FALSE(status->sceneObject->IsActiveInHierarchy());
}

TEST_F(SignIn, AnUnreadableAccountOfAPlayerWhoseRecordWasLostLeadsToASignInAgain) {
  // The last ones are not even read into an account, so no listener of accounts hears of them.
  for (const char* account :
       {R"({"yourUUID": "me"})", R"({"yourUUID": "me", "stats": null})",
        R"({"yourUUID": "me", "inventory": {"rifleSet": {"rifleList": [{"id": "x"}]}}})", R"("x")", "[]", "7"}) {
    SCOPED_TRACE(account);
    // Set again in each round, because the previous one ended with a reply for a known player,
    // under which the form would not open.
    servers.Reply("auth.login.uuid", kWelcome);
    registration->StartAuthReg();
    Settle();
    ASSERT_TRUE(IsCreatingPlayer());
    Push("event.account_info", account);
    EXPECT_FALSE(IsCreatingPlayer());

    servers.Reply("auth.login.uuid",
                  R"({"authInfo": {"authURL": "ws://lobby/client?token=t"}, "userInfo": {"stats": []}})");
    // Press first asserts that the dialog is open, so this also checks that the bad account was
    // reported. The retry then gets a reply with empty stats, which counts as a known player.
    Press(registration->modalWindow);
    EXPECT_FALSE(IsCreatingPlayer());
    EXPECT_TRUE(registration->userInfo);
  }
  // The pushed text has spaces after its colons and the logged one has none, so the search must
  // use the compact form.
  EXPECT_TRUE(log.Contains(R"(ParseError - event.account_info - {"yourUUID":"me","inventory":)"));
}

TEST_F(SignIn, AnUnreachableServerIsRetriedBehindAWindow) {
  const auto window = registration->authorizationServerReConnector->disconnectWindow;
  servers.refusesConnections = true;
  registration->StartAuthReg();
  StepFor(1);
  EXPECT_TRUE(window->IsShow());
  servers.refusesConnections = false;
  StepFor(1);
  EXPECT_FALSE(window->IsShow());
  // Attempts that found no server sent no login, and the one that got through sent a single one.
  EXPECT_EQ(servers.Requests("auth.login.uuid").size(), 1u);
}

TEST_F(SignIn, AndroidUsesTheGamesAccountOrElseTheDevice) {
  Device::Current().platform = PlatformKind::Android;
  servers.Reply("auth.login.uuid", kWelcome);
  servers.Fail("auth.login.gpg", 7, "bad code");
  auto& games = GamesAccount::Use<LocalGamesAccount>();
  games.installed = true;
  games.authCode = "code";
  registration->StartAuthReg();
  Settle();
  EXPECT_THAT(servers.Requests("auth.login.gpg"), testing::ElementsAre(Json{{"authCode", "code"}}));
  EXPECT_TRUE(log.Contains("error_authorization_on_server_by_google_play -> error -> bad code"));

  // Three ways follow in turn: the server refuses the code, then there is no code to send, and at
  // last the device's own login is used. The code is removed before the press, because the retry
  // asks for it again.
  games.authCode.reset();
  Press(registration->modalWindow);
  EXPECT_TRUE(log.Contains("Authcode is NULL"));
  Press(registration->modalWindow);
  EXPECT_TRUE(IsCreatingPlayer());
  EXPECT_EQ(CurrentAuth::LastLogin(), "byUUID");
}

TEST_F(SignIn, TheDevelopersTokenIsNeitherStoredNorShown) {
  registration->useTestWindowAuthOnPC = true;
  registration->StartAuthReg();
  ASSERT_TRUE(scene->windowAuthorization->sceneObject->IsActiveSelf());
  scene->inputCustomToken->SetText("secret");
  EXPECT_NE(scene->inputCustomToken->label->GetText(), "secret");
  scene->StartAuthorizationByToken();
  // Saved while the token is in use, so that Load would find it if a save wrote it. The
  // connection's address must still carry it.
  SavedSettings::Save();
  EXPECT_EQ(servers.Connects().at(0).WorkUrl, "ws://localhost:8470/client?token=secret");
  EXPECT_EQ(SavedSettings::Load()->debugCustomToken, "");
}

constexpr const char* kBinding = R"(
- name: Binding
  components:
    - LoginGPG
    - AccountController: {modalWindow: "@Ask", loginGPG: "@", activeImage: "@Bound", nonactiveImage: "@Unbound"}
  children: [{name: Ask, use: ui/question_dialog}, {name: Bound}, {name: Unbound}])";

TEST_F(SignIn, BindingAsksFirstAndFollowsTheReplies) {
  LoadSceneSource(kBinding);
  const auto binding = ComponentOn<AccountController>("Binding");
  auto& games = GamesAccount::Use<LocalGamesAccount>();
  games.installed = true;
  games.authCode = "code";
  servers.Reply("auth.bind.gpg", R"({"authInfo": {"registeredAuthMethods": ["byUUID", "byGoogleGS"]}})");
  servers.Reply("auth.unbind.gpg");
  Connect();

  binding->Bind();
  Press(binding->modalWindow, ModalQuestionWindow::kLeft);
  EXPECT_TRUE(binding->activeImage->IsActiveSelf());
  // The reply to the first Bind listed byGoogleGS, so the account is bound by now and a second
  // Bind must not ask again.
  binding->Bind();
  EXPECT_FALSE(binding->modalWindow->IsShow());

  binding->UnbindGPG();
  Settle();
  EXPECT_EQ(CurrentAuth::LastLogin(), "byUUID");
  EXPECT_EQ(AccountController::accounts.Count(), 2) << "a reply without a list changes nothing";
}

TEST_F(SignIn, OnlyAPhoneIsOfferedAGamesAccountToBind) {
  const struct {
    PlatformKind platform;
    const char* name;
    bool offered;
  } cases[] = {{PlatformKind::Desktop, "Desktop", false},
               {PlatformKind::Android, "Android", true},
               {PlatformKind::IPhone, "IPhone", true}};
  for (const auto& [platform, name, offered] : cases) {
    SCOPED_TRACE(name);
    Device::Current().platform = platform;
    // The offer starts the other way round, so only the controller can have set it.
    LoadSceneSource(fmt::format(R"(
- name: Binding{0}
  components:
    - LoginGPG
    - AccountController: {{loginGPG: "@", activeImage: "@Bound", nonactiveImage: "@Unbound", onGamesAccountOffered: "@Offer{0}.SetActive"}}
  children: [{{name: Bound}}, {{name: Unbound}}, {{name: Offer{0}, active: {1}}}])",
                                name, !offered));
    // The platform's name in the object's name keeps the lookup from finding the offer of an
    // earlier round.
    EXPECT_EQ(ObjectNamed(fmt::format("Offer{}", name))->IsActiveSelf(), offered);
  }
}

TEST_F(SignIn, AGamesAccountThatCannotBeUsedIsExplainedInTheGamesLanguage) {
  LoadSceneSource(kBinding);
  const auto binding = ComponentOn<AccountController>("Binding");
  AccountController::UpdateAccountList({AuthType::uuid});
  GamesAccount::Use<LocalGamesAccount>().installed = false;
  binding->Bind();
  Press(binding->modalWindow, ModalQuestionWindow::kLeft);
  // The press closed the question, so an open dialog here is the explanation, shown in the same
  // window.
  ASSERT_TRUE(binding->modalWindow->IsShow());
  EXPECT_EQ(binding->modalWindow->textMessage->GetText(),
            "Google Play is not on this device. A guest account will be used.");
}

TEST_F(SignIn, TheOlderDeveloperComponentsSignInAndCreateAPlayer) {
  LoadSceneSource(R"(
- name: Tools
  components:
    - ServerConnectionStateUI: {serverType: LobbyServer, onConnectedToServer: "@Online.SetActive"}
    - AutoAuthorization: {authorizationCustom: "@Typed", authorizationCustomToken: "@TypedToken"}
    - CreateUserStartScene: {inputCreateUser: "@Typed", modalWindow: "@Refusal"}
  children:
    - {name: Typed, use: widgets/input}
    - {name: TypedToken, use: widgets/input}
    - {name: Refusal, use: ui/question_dialog}
    - {name: Online, active: false})");
  servers.Reply("auth.login.uuid", kWelcome);
  servers.Fail("user.create", 104);
  ComponentOn<InputField>("Typed")->SetText("tester");
  ComponentOn<AutoAuthorization>("Tools")->OnAuthorizeCustom();
  Settle();
  EXPECT_EQ(servers.Requests("auth.login.uuid").at(0).Get("device_uuid"), Json("tester"));
  EXPECT_TRUE(ObjectNamed("Online")->IsActiveSelf());

  ComponentOn<CreateUserStartScene>("Tools")->CreateUser();
  ComponentOn<AutoAuthorization>("Tools")->SetGold("12");
  Settle();
  EXPECT_TRUE(ObjectNamed("Refusal")->IsActiveSelf());
  // SetGold gets text, and the server must receive the number 12.
  EXPECT_THAT(servers.Requests("cheat.money.set"), testing::ElementsAre(Json{{"value", 12}}));
}

TEST_F(SignIn, TheOlderCreateFormSendsTheSimplerEditorsChoice) {
  LoadSceneSource(R"(
- name: Editor
  use: ui/fading_window
  onClose: "@Editor.OnClose"
  components: [{WindowEditProfile: {windowAnimation: "@", inputField: "@Nickname"}}]
  children: [{name: Nickname, use: widgets/input}])");
  servers.Reply("auth.login.uuid", kWelcome);
  registration->StartAuthReg();
  Settle();
  const auto editor = ComponentOn<social::WindowEditProfile>("Editor");
  editor->ShowWindow();
  editor->OnSwitchGender(1);
  editor->inputField->SetText("Wren");

  servers.Fail("user.create", 105);
  scene->OnWindowEditAvatarCompleted(editor);
  Settle();
  // Index 1 of the gender switch becomes both the female gender and the avatar female1. No flag
  // was chosen, so the field is sent as null and not left out.
  EXPECT_EQ(
      servers.Requests("user.create").at(0),
      Json::Parse(R"({"avatar": "female1", "gender": "female", "nickname": "Wren", "flag": null, "lang": "en"})"));
  Press(scene->windowQuestionWindow);
  EXPECT_TRUE(ObjectNamed("Editor")->IsActiveSelf()) << "a refusal leaves the form open";

  servers.Reply("user.create");
  scene->OnWindowEditAvatarCompleted(editor);
  Settle();
  StepFor(0.5f);
  EXPECT_FALSE(ObjectNamed("Editor")->IsActiveSelf());
}

TEST_F(SignIn, ThePickerSkipsUnknownNamesAndNeverStaysBlocked) {
  const auto window = scene->windowSelectAvatarAndFlag;
  const auto picker = window->scrollerInfinitySelect;
  const auto avatars = Spawn<ImagesMultipleCollection>();
  const auto free = avatars->imagesCollections.Add(Spawn<ImagesCollection>());
  for (const char* name : {"a", "b"}) {
    free->images.Add(ImageName{.name = name, .sprite = Sprite::Create(MakeRef<RenderTexture>(), name)});
  }
  // A name without an image is dropped, so a, gone and b give 2 items. A null list allows every
  // image, whereas an empty one allows none. A current name that is not found falls back to the
  // first item, and with no items the selection is empty.
  const struct {
    Handle<ImagesCollection> collection;
    List<String> allowed;
    String current;
    int items;
    String selected;
  } cases[] = {
      {avatars, {"a", "gone", "b"}, "b", 2, "b"},
      {avatars, nullptr, "gone", 2, "a"},
      {avatars, List<String>::Empty(), "a", 0, ""},
      {nullptr, nullptr, "a", 0, ""},
  };
  window->sceneObject->Show();
  for (const auto& [collection, allowed, current, items, selected] : cases) {
    // The task is kept and not awaited: the four frames below must be enough for it to succeed,
    // also without a collection.
    const Task<> filled = picker->ShowWindow(current, collection, allowed);
    Step(4);
    // One step forward and one back must end at the item chosen on opening, even from the last
    // one, and must leave the selection empty when there are no items.
    picker->OnScrollNextItem();
    picker->OnScrollPreviousItem();
    EXPECT_TRUE(filled.Succeeded());
    EXPECT_EQ(picker->rootItems->ChildCount(), items);
    EXPECT_EQ(picker->currentSelectImageName, selected);
    EXPECT_FALSE(picker->waitIndicator->sceneObject->IsActiveSelf());
  }
}

}  // namespace
}  // namespace tarvil::app
