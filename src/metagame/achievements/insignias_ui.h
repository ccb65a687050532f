#pragma once

#include "engine/scene/signal.h"
#include "metagame/achievements/model/insignias_util.h"
#include "network/commands/network_reply.h"
#include "ui/bindings/record_views.h"

namespace tarvil::metagame {

/// One insignia and how many of it are held. Its button is bound to `Click`.
class InsigniaInfoBindSourceUI : public ui::BindDataSourceUI<InsigniaInfo> {
 public:
  void Click() { onClick.Invoke(); }

  /// Set in the scene on an item that stands in place for its insignia.
  String id;
  Signal<> onClick;
};

/// Someone's insignias: on items that stand in place, or on items made from a template.
class InsigniasUI : public Component {
 public:
  void QueryForUser(String userUuid);
  void ReuseItems(const InsigniaInfos& infos);
  void SetItems(const InsigniaInfos& infos);

  Handle<SceneObject> itemsRoot;
  Handle<InsigniaInfoBindSourceUI> itemTemplate;
  /// The player's own, each time it is shown.
  bool queryForMeWhenShown = true;
  bool reuseExistedItems = false;
  List<Handle<InsigniaInfoBindSourceUI>> uiItems = List<Handle<InsigniaInfoBindSourceUI>>::Empty();
  ui::UniEvent<Handle<InsigniaInfoBindSourceUI>> onInsigniaUIClick;
  ui::UniEvent<InsigniaInfos> onInsigniaInfo;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnAuthorized(bool authorized);
  void QueryForMe();
  void OnInsignias(const NetworkReply<UserInsigniaListData>& reply);
  void HookClick(const Handle<InsigniaInfoBindSourceUI>& item);

  Subscriptions subscriptions;
  Subscriptions itemClicks;
};

/// Insignias in a line, one item made for each.
class InsigniasTreeLineUI : public Component {
 public:
  void SetItems(const InsigniaInfos& infos);

  Handle<SceneObject> itemsRoot;
  Handle<InsigniaInfoBindSourceUI> itemTemplate;
};

/// Items that stand in place for their insignias, filled from a list that another component raises.
class InsigniaInfoFromArray : public Component {
 public:
  void ReuseItems(const InsigniaInfos& infos);

  List<Handle<InsigniaInfoBindSourceUI>> uiItems = List<Handle<InsigniaInfoBindSourceUI>>::Empty();
};

}  // namespace tarvil::metagame
