/*
 * Makes the game's services in one fixed sequence, as the start-up function that the launch code
 * hands to the registry. The core objects come first, then the services, which are made on objects
 * of their own, from templates, or by factory functions. The sequence doubles as the dependency
 * order, so moving a line can leave a service without something it looks up while it is made.
 */
#include "app/service_list.h"

#include "battle/matchmaking/model/battle_service.h"
#include "battle/matchmaking/model/matchmaking_service.h"
#include "battle/results/model/reward_service.h"
#include "content/cache/image_downloader_service.h"
#include "content/cache/resources_service.h"
#include "content/download/download_assets_service.h"
#include "core/analytics/analytics_service.h"
#include "core/game_state/lobby_authorization_service.h"
#include "core/game_state/network_values.h"
#include "core/game_state/ping_service.h"
#include "core/game_state/update_events_from_server.h"
#include "core/game_state/user_state_service.h"
#include "core/server_data/preload_server_constants_service.h"
#include "core/server_data/region_services.h"
#include "core/server_data/server_resources_service.h"
#include "core/services/service_templates.h"
#include "core/services/services.h"
#include "core/settings/client_settings_service.h"
#include "core/settings/saved_settings.h"
#include "core/settings/settings_service.h"
#include "core/sound/sfx_service.h"
#include "inventory/model/inventory_service.h"
#include "metagame/account/model/account_service.h"
#include "metagame/achievements/model/achievements_service.h"
#include "metagame/announcements/model/announcement_service.h"
#include "metagame/daily/model/daily_services.h"
#include "metagame/tournaments/model/tournament_group_service.h"
#include "metagame/tournaments/model/tournament_solo_service.h"
#include "metagame/tutorial/model/tutorial_service.h"
#include "shop_tools/push/model/push_service.h"
#include "shop_tools/shop/model/shop_service.h"
#include "shop_tools/support/model/crash_report_settings_service.h"
#include "social/chat/model/chat_service.h"
#include "social/chat/model/system_message_service.h"
#include "social/clans/model/clan_service.h"
#include "social/friends/model/friends_service.h"
#include "social/friends/model/friends_service_ui.h"
#include "social/groups/model/group_service.h"
#include "ui/connection/reconnect_service.h"
#include "ui/download/download_assets_ui_service.h"
#include "ui/scenes/preload_scene_dispatcher.h"
#include "ui/service/ui_service.h"
#include "ui/windows/queue_service.h"

namespace tarvil::app {

namespace {

/// A component on an object of its own.
template <class T>
void AddObject() {
  // The argument is evaluated first, so the service has been made by the time `Add` receives it.
  // The template helper below works the same way.
  Services::Add(ServiceTemplates::CreateServiceByTypeDontDestroy<T>());
}

/// A copy of one of the templates in assets/ServiceTemplates.asset.yaml.
template <class T>
void AddTemplate() {
  Services::Add(ServiceTemplates::CreateServiceFromTemplate<T>());
}

/// The objects that every service may use while it is made, registered or not.
void CreateCoreObjects() {
  // Before any service starts a download, and so before the first connection too.
  if (const String saved = SavedSettings::Instance()->serverUrl; !saved.empty()) {
    NetworkValues::Get().SetWorkServerDomain(saved);
  }
  // The results of these three calls are dropped, as they are made only to have the objects in
  // place before the first service. None of them is passed to `Services::Add` here; the lobby
  // authorization is added at the very end of the start-up.
  UpdateEventsFromServer::Get();
  content::ResourcesService::Get();
  LobbyAuthorizationService::Get();
}

}  // namespace

// The registry has made the game state, the addresses and the network controller already. While a service is made it
// finds only those above it, and server events reach the services in this order.
void CreateServices() {
  CreateCoreObjects();
  // Made before `UiService` but added after it, so the object already exists while the UI is being
  // made, yet takes the later place in the registry. `AddTemplate` makes and adds in one go, so
  // using it here would change one of the two orders.
  const auto analytics = ServiceTemplates::CreateServiceFromTemplate<AnalyticsService>();
  AddTemplate<ui::UiService>();
  Services::Add(analytics);
  Services::Create<SetupService>();
  AddObject<PreloadServerConstantsService>();
  AddObject<ServerResourcesService>();
  // The class has its own `Create`, whose result still has to be added here.
  Services::Add(social::ChatService::Create());
  AddObject<PingService>();
  AddTemplate<ui::ReconnectService>();
  AddObject<social::GroupService>();
  Services::Add(metagame::TutorialService::Create());
  AddObject<content::DownloadAssetsService>();
  // Stands below `DownloadAssetsService`, so it can find that service while it is made; the
  // reverse does not hold.
  AddTemplate<ui::DownloadAssetsUiService>();
  AddTemplate<content::ImageDownloaderService>();
  AddTemplate<SfxService>();
  AddObject<metagame::AchievementsService>();
  Services::Add(inventory::InventoryService::Create());
  Services::Add(social::ClanService::Create());
  AddObject<metagame::TournamentGroupService>();
  AddTemplate<ui::PreloadSceneDispatcher>();
  AddObject<shop_tools::ShopService>();
  Services::Add(social::SystemMessageService::Create());
  AddObject<UserStateService>();
  Services::Create<ClientSettingsService>();
  Services::Add(shop_tools::PushSdkService::Create());
  AddObject<RegionServices>();
  AddObject<shop_tools::CrashReportSettingsService>();
  Services::Add(social::FriendsService::Create());
  Services::Add(social::FriendsServiceUi::Create());
  // Unlike the `Create` results wrapped in `Services::Add` above, this one is dropped, so adding
  // it to the registry is not done by this function. The same goes for the solo tournaments, the
  // queue and the announcements below.
  metagame::AccountService::Create();
  metagame::TournamentSoloService::Create();
  Services::Create<metagame::DailyPersonalTasksService>();
  Services::Create<shop_tools::PushService>();
  Services::Create<metagame::DailyLocationTasksService>();
  // Comes after both the personal and the location tasks, so it can look up either while it is
  // made, and neither of them can look up this one.
  Services::Create<metagame::DailyTasksService>();
  // The battle services come late, when inventory, groups and clans are already in the registry
  // for them to find.
  Services::Create<battle::BattleService>();
  Services::Create<battle::MatchmakingService>();
  Services::Create<battle::RewardService>();
  ui::QueueService::Create();
  // `Init` runs at once, before the two lines below it. It can count on the services added above,
  // but must not expect the announcements, or the lobby authorization through the registry.
  Services::Create<SettingsService>()->Init();
  metagame::AnnouncementService::Create();
  // This wraps the object already fetched with the core objects, and makes no second one. Code
  // could reach it through `Get` all along; being added last places it behind the services added
  // above when server events are handed out.
  Services::Add(Handle<LobbyAuthorizationService>(&LobbyAuthorizationService::Get()));
}

}  // namespace tarvil::app
