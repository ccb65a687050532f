#pragma once

#include <gmock/gmock.h>

#include "core/game_state/update_events_from_server.h"
#include "core/server_data/preload_server_constants_service.h"
#include "core/services/service_templates.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/input/probe.h"
#include "network_support/network_test.h"
#include "scene_support/scene_source.h"
#include "social/clans/model/clan_service.h"
#include "social/groups/model/group_service.h"
#include "ui/service/ui_service.h"

namespace tarvil::social {

/// The game's own clan and group pages before a scripted lobby, for the signed-in player "me".
class PagesTest : public NetworkTest {
 protected:
  using Names = std::vector<std::string>;

  PagesTest() {
    UpdateEventsFromServer::Get();
    Services::Add(ServiceTemplates::CreateServiceFromTemplate<ui::UiService>());
    Services::Add(ServiceTemplates::CreateServiceByTypeDontDestroy<GroupService>());
    Services::Add(ClanService::Create());
    servers.answersByDefault = true;
    servers.Reply("model.config", R"({"groupMaxSize": 3})");
    Connect();
    Push("event.account_info", R"({"yourUUID": "me", "stats": [{"stat": "nickname", "value": "Hawk"}]})");
    Services::Add(ServiceTemplates::CreateServiceByTypeDontDestroy<PreloadServerConstantsService>())
        ->LoadDataFromServer();
    Settle();
  }

  void Open(std::string_view page) {
    LoadSceneSource(fmt::format("- {{name: Screen, use: widgets/screen, children: [{{name: Page, use: {}}}]}}", page));
    Settle();
  }

  static bool Shows(std::string_view name) { return !probe::FindObjects(name).empty(); }
  template <class T>
  static Handle<T> Shown(std::string_view name) {
    return probe::FindObjects(name).First()->GetComponent<T>();
  }

  /// Presses a button that is shown, and waits for replies and animations.
  void Press(std::string_view name) {
    Shown<Button>(name)->onClick.Invoke();
    StepFor(0.5f);
    Settle();
  }

  /// The texts of all shown labels of that name.
  static Names TextsOf(std::string_view name) {
    Names texts;
    for (const auto& label : probe::FindObjects(name)) texts.emplace_back(label->GetComponent<Text>()->GetText());
    return texts;
  }

  /// The action buttons that are shown.
  static std::string Actions() {
    std::string shown;
    for (const char* name : {"Join", "StopInvite", "RejectInvite", "Leave", "Dissolve"})
      shown += Shows(name) ? name : "";
    return shown;
  }
};

}  // namespace tarvil::social
