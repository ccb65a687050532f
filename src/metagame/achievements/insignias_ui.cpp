/*
 * Shows a user's insignias, queried from the server by uuid. A reply becomes a list of records
 * that goes to onInsigniaInfo and then either fills the existing items in place or replaces them
 * with pooled ones. Clicks on the items come together in onInsigniaUIClick. Two smaller components
 * show a list handed to them, without any query of their own.
 */
#include "metagame/achievements/insignias_ui.h"

#include "core/analytics/analytics_service.h"
#include "core/game_state/game_info.h"
#include "core/game_state/lobby_authorization_service.h"
#include "core/pools/pool_system.h"
#include "network/client/network_controller.h"
#include "network/protocol/user_api.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::metagame {

TARVIL_REFLECT(InsigniaInfoBindSourceUI, ui::BindDataSourceUI<InsigniaInfo>) {
  TARVIL_FIELDS(id, onClick);
  TARVIL_METHODS(Click);
}
TARVIL_REFLECT(InsigniasUI, Component) {
  TARVIL_FIELDS(itemsRoot, itemTemplate, queryForMeWhenShown, reuseExistedItems, uiItems, onInsigniaUIClick,
                onInsigniaInfo);
  TARVIL_METHODS(QueryForUser, ReuseItems, SetItems);
}
TARVIL_REFLECT(InsigniasTreeLineUI, Component) {
  TARVIL_FIELDS(itemsRoot, itemTemplate);
  TARVIL_METHODS(SetItems);
}
TARVIL_REFLECT(InsigniaInfoFromArray, Component) {
  TARVIL_FIELDS(uiItems);
  TARVIL_METHODS(ReuseItems);
}

namespace {

/// Each item gets the record of its id, or a count of 0.
void FillInPlace(const List<Handle<InsigniaInfoBindSourceUI>>& items, const InsigniaInfos& infos) {
  // The items decide what is shown: empty slots are skipped, and a record whose id no item has
  // appears nowhere.
  for (const Handle<InsigniaInfoBindSourceUI>& item : items) {
    if (!item) continue;
    const auto held = infos.Find([&](const Ref<InsigniaInfo>& info) { return info && info->id == item->id; });
    item->SetSource(held ? held : InsigniaInfo{.id = item->id});
  }
}

void Fill(const Handle<InsigniaInfoBindSourceUI>& item, const Ref<InsigniaInfo>& info) {
  item->sceneObject->Show();
  item->id = info->id;
  item->SetSource(info);
}

}  // namespace

void InsigniasUI::OnStart() {
  // Items placed beforehand are hooked here and start with only their id, until a reply fills
  // them.
  for (const Handle<InsigniaInfoBindSourceUI>& item : uiItems) {
    if (!item) continue;
    HookClick(item);
    item->SetSource(InsigniaInfo{.id = item->id});
  }
}

void InsigniasUI::OnEnable() {
  subscriptions += LobbyAuthorizationService::Get().AddAuthorizedChangeListener({this, &InsigniasUI::OnAuthorized});
  if (ui::PreloadSceneDispatcher::IsSceneInFocus(sceneObject->GetScene())) {
    Analytics().SendStringEvent("open_insignias_tap_in_achievements_scene");
  }
}

void InsigniasUI::OnAuthorized(bool authorized) {
  if (authorized && queryForMeWhenShown) QueryForMe();
}

void InsigniasUI::QueryForMe() {
  const auto& account = GameInfo::Get().AccountInfo;
  // Without account information there is no uuid to ask for, so no request goes out.
  if (account) QueryForUser(account->yourUUID);
}

void InsigniasUI::QueryForUser(String userUuid) {
  Network().Send(ClientApi::user::insignias, {.userUUID = std::move(userUuid)}, {this, &InsigniasUI::OnInsignias});
}

void InsigniasUI::OnInsignias(const NetworkReply<UserInsigniaListData>& reply) {
  // A reply without data counts as an empty list: reused items fall to 0, and SetItems leaves
  // none.
  const InsigniaInfos infos =
      reply.data ? InsigniasUtil::ConvertToInsigniaInfo(reply.data->list) : InsigniaInfos::Empty();
  // Goes out before the items change, so listeners still find the earlier ones in uiItems.
  onInsigniaInfo.Invoke(infos);
  reuseExistedItems ? ReuseItems(infos) : SetItems(infos);
}

void InsigniasUI::ReuseItems(const InsigniaInfos& infos) { FillInPlace(uiItems, infos); }

void InsigniasUI::SetItems(const InsigniaInfos& infos) {
  PoolSystem::ReturnAllChildren(itemsRoot);
  // An item taken from the pool again may be one hooked before; a subscription kept from then
  // would report its click twice.
  itemClicks.Clear();
  uiItems = List<Handle<InsigniaInfoBindSourceUI>>::Empty();
  for (const Ref<InsigniaInfo>& info : infos) {
    if (!info) continue;
    const auto item = PoolSystem::Instantiate(itemTemplate, itemsRoot);
    Fill(item, info);
    HookClick(item);
    uiItems.Add(item);
  }
}

void InsigniasUI::HookClick(const Handle<InsigniaInfoBindSourceUI>& item) {
  // The item is captured so that the one shared event tells its listeners which item was clicked.
  itemClicks += item->onClick.Subscribe(this, [this, item] { onInsigniaUIClick.Invoke(item); });
}

void InsigniasTreeLineUI::SetItems(const InsigniaInfos& infos) {
  // Here the items are destroyed and made anew rather than pooled, and no clicks are hooked.
  for (const Handle<SceneObject>& earlier : itemsRoot->Children()) earlier->Destroy();
  for (const Ref<InsigniaInfo>& info : infos) {
    if (info) Fill(Instantiate(itemTemplate, itemsRoot), info);
  }
}

void InsigniaInfoFromArray::ReuseItems(const InsigniaInfos& infos) { FillInPlace(uiItems, infos); }

}  // namespace tarvil::metagame
