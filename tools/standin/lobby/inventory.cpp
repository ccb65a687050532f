/*
 * Manages what a player owns in each kind of equipment: items, camouflages, additions, component
 * upgrades that arrive after a delay, and smart modules. An `Armoury` is built for a single
 * command or event and works directly on the player's `Locker`, with prices and terms read from
 * the kind's `Catalogue`. The `ItemKind` and `Slot` tables of member pointers let one set of
 * methods serve both kinds and both fittings. Changes to items, fittings and deliveries are pushed
 * as table updates, and timers announce the arrival of upgrades.
 */
#include "standin/lobby/inventory.h"

#include "standin/lobby/account.h"
#include "standin/lobby/achievements.h"

namespace tarvil::standin {
namespace {

/// What tells camouflages from additions.
struct Slot {
  const char* word;
  const char* title;
  std::vector<Goods> Catalogue::* goods;
  Counts Locker::* stock;
  Fitting OwnedItem::* fitting;
  Json (Equipment::*record)() const;
};

// `WearOut` tells the slots apart by address, so pass these two objects themselves, not copies.
constexpr Slot kCamo{"camo", "Camo", &Catalogue::camos, &Locker::camoStock, &OwnedItem::camo, &Equipment::CamoRecord};
constexpr Slot kAddon{
    "addon", "Addon", &Catalogue::addons, &Locker::addonStock, &OwnedItem::addon, &Equipment::AddonRecord};

/// One player's items of one kind, and all that can be done to them.
class Armoury {
 public:
  // Holds nothing but references, so it is cheap to build and a copy works on the same player. The
  // realm, kind and player must outlive it and its copies, which `Await` keeps in timers.
  Armoury(Realm& realm, const ItemKind& kind, Player& player)
      : realm(realm), kind(kind), player(player), catalogue(realm.world.*kind.catalogue), locker(player.*kind.locker) {}

  // An item owned already is passed over in silence, so a reward that repeats one adds nothing.
  // `Buy` therefore has to refuse duplicates itself, before it takes payment.
  void Give(const Goods& goods) {
    if (FindBy(locker.items, &OwnedItem::name, goods.name)) return;
    const OwnedItem& item = locker.items.emplace_back(NewItem(catalogue, goods.name, realm.state.NextId()));
    if (locker.active.empty()) locker.active = goods.name;
    PushTable("", {{"create", Equipment(realm.world, kind, item).OwnedRecord()}});
  }

  void Buy(const Json& data) {
    const Goods& goods = GoodsNamed(catalogue.items, data["name"].AsText());
    Require(!FindBy(locker.items, &OwnedItem::name, goods.name), "You own that already.");
    PayFor(goods);
    Give(goods);
  }

  void SetActive(const Json& data) {
    // `Owned` refuses a name that is not in the locker, so `active` can only be set to an item the
    // player has.
    locker.active = Owned(data["name"]).name;
    PushAccountChanges(realm, player, {}, {{fmt::format("active{}Name", kind.title), locker.active}});
  }

  void BuyCamo(const Json& data) { BuyFitting(kCamo, data["name"].AsText()); }
  void BuyAddon(const Json& data) { BuyFitting(kAddon, data["name"].AsText()); }
  void InstallCamo(const Json& data) { Install(kCamo, Owned(data["itemName"]), data["camoName"].AsText()); }
  void InstallAddon(const Json& data) { Install(kAddon, Owned(data["itemName"]), data["addonName"].AsText()); }

  // Needs an active item of this kind, as `Owned` throws without one. With 2 battles left, the
  // count drops to 1 and is pushed. With 1 left it reaches 0, and the fitting is renewed from
  // stock or removed.
  void WearOut(const Slot& slot) {
    OwnedItem& item = Owned(locker.active);
    Fitting& fitting = item.*slot.fitting;
    // Zero before the battle means there is nothing to wear out: the slot is empty or its fitting
    // has no battle limit.
    if (fitting.battlesLeft == 0) return;
    if (--fitting.battlesLeft > 0) return PushFitting(slot, item);

    // The const view selects the lookup that only reads, so asking for a setting that was never
    // written leaves the player's settings as they are.
    const Json& refits = std::as_const(player.settings)["booster"][fmt::format("{}{}Install", kind.word, slot.title)];
    // The stock is checked here because `Install` would throw on an empty one, and running out
    // must not break off the handling of a battle. `Install` does its own push.
    if (refits.BoolOr(false) && CountOf(locker.*slot.stock, fitting.name) > 0) return Install(slot, item, fitting.name);
    // Without a refit, a camouflage gives way to the first one in the catalogue and an addition
    // leaves its slot empty. The count is already 0, so later battles stop at the first check.
    fitting.name = &slot == &kCamo ? catalogue.camos.at(0).name : "";
    PushFitting(slot, item);
  }

  void OrderUpgrade(const Json& data) {
    const OwnedItem& item = Owned(data["itemName"]);
    const Component& component = ComponentNamed(data["componentName"].AsText());
    // The order is for the level after the installed one. With five levels in the catalogue, an
    // installed level 4 orders level 5, and an installed level 5 would ask for 6 and is refused.
    const int level = CountOf(item.componentLevels, component.name) + 1;
    Require(level <= std::ssize(catalogue.upgrades), "That component is at its highest level.");
    // One delivery at a time per locker. Rifles and armour have separate lockers, so one of each
    // may be under way together.
    Require(locker.deliveries.empty(), "Another upgrade is waiting.");
    const UpgradeTerms terms = TermsOf(catalogue, GoodsNamed(catalogue.items, item.name), level);
    // Payment follows all the checks, so a refused order costs nothing.
    Pay(player, terms.priceGold, 0);

    const Delivery& delivery = locker.deliveries.emplace_back(
        Delivery{realm.state.NextId(), item.name, component.name, level, realm.Now() + terms.deliveryDuration});
    PushTable("_component_delivery", {{"create", DeliveryRecord(realm, kind, delivery)}});
    Await(delivery);
  }

  void BuyOutUpgrade(const Json& data) {
    Delivery& delivery = DeliveryFor(data);
    // A delivery whose time has run out costs nothing here. Levels count from 1 and the
    // catalogue's list from 0, hence the `level - 1`.
    if (realm.SecondsUntil(delivery.readyAt) > 0)
      Pay(player, 0, catalogue.upgrades.at(delivery.level - 1).buyoutCrystal);
    delivery.readyAt = realm.Now();
    // The timer set by `Await` is still running. When it fires it repeats this same update, or
    // does nothing if the upgrade has been installed by then.
    PushArrival(delivery.id);
  }

  void InstallUpgrade(const Json& data) {
    // A copy, because the original is erased below while its id is still needed.
    const Delivery delivery = DeliveryFor(data);
    // The client truncates its countdown, so it offers the button up to a second early.
    Require(realm.SecondsUntil(delivery.readyAt) <= 1, "The upgrade has not arrived yet.");
    Owned(delivery.item).componentLevels[delivery.component] = delivery.level;
    std::erase_if(locker.deliveries, [&](const Delivery& other) { return other.id == delivery.id; });
    PushTable("_component_delivery", {{"delete", delivery.id}});
    Achieve(realm, player, "install_upgrades");
  }

  void Await(const Delivery& delivery) {
    // The timer outlives this object, so it takes a copy of it. It keeps the delivery's id and not
    // a reference, since the delivery may be gone from the list by the time it fires.
    realm.After(delivery.readyAt - realm.Now(), [self = *this, id = delivery.id] { self.PushArrival(id); });
  }

  void BuySmartLevel(const Json& data) {
    OwnedItem& item = Owned(data["name"]);
    Require(GoodsNamed(catalogue.items, item.name).takesSmart, "That item takes no smart modules.");
    Require(item.smartLevel < std::ssize(catalogue.smartLevels), "All its modules are bought.");
    // The number of levels bought is also the index of the next: an item at level 0 pays for entry
    // 0, one at level 2 for entry 2.
    Pay(player, 0, catalogue.smartLevels.at(item.smartLevel).priceCrystals);
    // Only the first purchase copies the catalogue's default setup. Going from 1 to 2 keeps what
    // the player has set.
    if (item.smartLevel++ == 0) item.smartSetup = catalogue.smartSetup;
  }

  void SetUpSmart(const Json& data) {
    OwnedItem& item = Owned(data["itemName"]);
    Require(item.smartLevel > 0, "That item has no smart modules.");
    // Walks the members the item already has, so unknown names in the request are ignored. A
    // member changes only if the request holds a value of the same kind; otherwise it keeps its
    // old one.
    for (auto& [name, value] : item.smartSetup.EditMembers()) {
      if (data["setup"][name].GetKind() == value.GetKind()) value = data["setup"][name];
    }
  }

  Json SmartList() const {
    Json::Array setups, levels;
    for (const OwnedItem& item : locker.items) {
      if (item.smartLevel == 0) continue;
      const Json row = {{"id", item.id}, {fmt::format("item{}", kind.title), {{"id", item.id}}}};
      setups.push_back(With(row, {{"setup", item.smartSetup}}));
      levels.push_back(With(row, {{"level", item.smartLevel}}));
    }
    return {{"setupList", setups}, {"levelList", levels}};
  }

  // Static, so that `SetRecord` can use it with a const realm and no `Armoury`, which would need a
  // player it may change.
  static Json DeliveryRecord(const Realm& realm, const ItemKind& kind, const Delivery& delivery) {
    const Catalogue& catalogue = realm.world.*kind.catalogue;
    const Component& component =
        Found(FindBy(catalogue.components, &Component::name, delivery.component), kNoComponent);
    // Read once, so that `deliverVia` and `done` cannot contradict each other.
    const int seconds = realm.SecondsUntil(delivery.readyAt);
    return {
        {"id", delivery.id},
        {fmt::format("{}Name", kind.word), delivery.item},
        {"componentName", delivery.component},
        {"upgrade", UpgradeRecord(catalogue, GoodsNamed(catalogue.items, delivery.item), component, delivery.level)},
        {"deliverVia", seconds},
        {"done", seconds == 0}};
  }

 private:
  static constexpr auto kNoComponent = "There is no such component.";

  // Takes JSON so that a request's field can be passed as it is; a plain name such as
  // `locker.active` converts to it. The result points into `locker.items` and is valid until that
  // list changes.
  OwnedItem& Owned(const Json& name) {
    return Found(FindBy(locker.items, &OwnedItem::name, name.AsText()), "You do not own that item.");
  }

  const Component& ComponentNamed(const std::string& name) const {
    return Found(FindBy(catalogue.components, &Component::name, name), kNoComponent);
  }

  /// The older form of the commands names only the component, as `value`, and means the item in use.
  Delivery& DeliveryFor(const Json& data) {
    const std::string item = data["itemName"].TextOr(locker.active);
    const std::string component = data["componentName"].TextOr(data["value"].TextOr(""));
    for (Delivery& delivery : locker.deliveries) {
      if (delivery.item == item && delivery.component == component) return delivery;
    }
    throw Refusal(ErrorCode::NotFound, "No such upgrade was ordered.");
  }

  // The order of the checks decides which error code the client sees when several fail. The
  // insignia has to be owned but is not used up.
  void PayFor(const Goods& goods) {
    Require(goods.insigniaName.empty() || CountOf(player.insignias, goods.insigniaName) > 0,
            "You lack the insignia for that.", ErrorCode::InsigniaMissing);
    Require(realm.RankOf(player) >= goods.level, "Your rank is too low.", ErrorCode::RankTooLow);
    Pay(player, goods.priceGold, goods.priceCrystals);
  }

  void BuyFitting(const Slot& slot, const std::string& name) {
    const Goods& goods = GoodsNamed(catalogue.*slot.goods, name);
    // A fitting that is not consumable has no stock to add to, and `Install` puts it on without
    // one, so buying it changes nothing and costs nothing.
    if (!goods.IsConsumable()) return;
    PayFor(goods);
    ++(locker.*slot.stock)[name];
  }

  // Replaces whatever is in the slot; battles left on the old fitting are not returned to the
  // stock.
  void Install(const Slot& slot, OwnedItem& item, const std::string& name) {
    // `name` may refer to the very fitting that is overwritten below, as it does when `WearOut`
    // refits. After this lookup the catalogue's `goods.name` is used instead.
    const Goods& goods = GoodsNamed(catalogue.*slot.goods, name);
    if (goods.IsConsumable()) {
      Require(CountOf(locker.*slot.stock, goods.name) > 0, "You have none of that in stock.");
      --(locker.*slot.stock)[goods.name];
    }
    item.*slot.fitting = {goods.name, goods.battles};
    PushFitting(slot, item);
  }

  void PushFitting(const Slot& slot, const OwnedItem& item) const {
    PushTable(fmt::format("_{}_installed", slot.word),
              {{"update", (Equipment(realm.world, kind, item).*slot.record)()}});
  }

  // Called from timers as well, so the delivery may have been installed and removed meanwhile;
  // then there is nothing to tell.
  void PushArrival(int id) const {
    if (!FindBy(locker.deliveries, &Delivery::id, id)) return;
    PushTable("_component_delivery", {{"update", {{"id", id}, {"deliverVia", 0}, {"done", true}}}});
  }

  void PushTable(std::string_view suffix, const Json& change) const {
    // Nothing is pushed to a player who is not yet created, which lets items be given before that
    // point. An empty suffix names the table of the items themselves.
    if (player.IsCreated()) realm.Push(player.uuid, fmt::format("crud_user_{}{}", kind.word, suffix), change);
  }

  Realm& realm;
  const ItemKind& kind;
  Player& player;
  const Catalogue& catalogue;
  Locker& locker;
};

// Follows the order of the catalogue, not of the stock. Goods used up stay in the stock with a
// count of 0 and are left out here.
Json StockRecords(const Catalogue& catalogue, const Locker& locker, const Slot& slot) {
  Json::Array rows;
  for (const Goods& goods : catalogue.*slot.goods) {
    const int count = CountOf(locker.*slot.stock, goods.name);
    if (count > 0) rows.push_back({{"id", goods.id}, {slot.word, goods.Record()}, {"count", count}});
  }
  return rows;
}

Json SetRecord(const Realm& realm, const ItemKind& kind, const Locker& locker) {
  const Catalogue& catalogue = realm.world.*kind.catalogue;
  const auto itemRecord = [&](const OwnedItem& item) { return Equipment(realm.world, kind, item).OwnedRecord(); };
  const auto deliveryRecord = [&](const Delivery& delivery) { return Armoury::DeliveryRecord(realm, kind, delivery); };
  return {{fmt::format("{}List", kind.word), ArrayOf(locker.items, itemRecord)},
          {fmt::format("active{}Name", kind.title), locker.active},
          {"deliveryList", ArrayOf(locker.deliveries, deliveryRecord)},
          {"addonList", StockRecords(catalogue, locker, kAddon)},
          {"camoList", StockRecords(catalogue, locker, kCamo)}};
}

void AddKindCommands(Commands& commands, const ItemKind& kind) {
  // The last two upgrade forms share their methods with the `component` commands; `DeliveryFor`
  // accepts the parameters of either.
  const std::pair<const char*, void (Armoury::*)(const Json&)> actions[] = {
      {"inventory.{}.buy", &Armoury::Buy},
      {"inventory.{}.set_active", &Armoury::SetActive},
      {"inventory.{}.camo.buy", &Armoury::BuyCamo},
      {"inventory.{}.camo.install", &Armoury::InstallCamo},
      {"inventory.{}.addon.buy", &Armoury::BuyAddon},
      {"inventory.{}.addon.install", &Armoury::InstallAddon},
      {"inventory.{}.component.buy", &Armoury::OrderUpgrade},
      {"inventory.{}.component.buyout", &Armoury::BuyOutUpgrade},
      {"inventory.{}.component.install", &Armoury::InstallUpgrade},
      {"inventory.upgrade.{}.buyout", &Armoury::BuyOutUpgrade},
      {"inventory.upgrade.{}.claim", &Armoury::InstallUpgrade},
      {"inventory.{}.smart.buy", &Armoury::BuySmartLevel},
      {"inventory.{}.smart.setup", &Armoury::SetUpSmart},
  };
  // The pattern comes from a table, so the format string must be marked as a runtime one. The
  // handlers outlive the table and therefore copy `action`, while `kind` is held by reference and
  // must last as long as the commands.
  for (const auto& [pattern, action] : actions) {
    commands.Action(fmt::format(fmt::runtime(pattern), kind.word),
                    [&kind, action](const Call& call) { (Armoury(call.realm, kind, call.player).*action)(call.data); });
  }
  commands.Query(fmt::format("inventory.{}.smart.list", kind.word),
                 [&kind](const Call& call) { return Armoury(call.realm, kind, call.player).SmartList(); });
}

}  // namespace

Json InventoryRecord(const Realm& realm, const Player& player) {
  return {{"rifleSet", SetRecord(realm, kRifles, player.rifles)},
          {"armorSet", SetRecord(realm, kArmors, player.armors)}};
}

void GiveItem(Realm& realm, const ItemKind& kind, Player& player, const Goods& goods) {
  Armoury(realm, kind, player).Give(goods);
}

// Expects the player to have an active item of each kind, since `WearOut` throws otherwise.
void WearOutFittings(Realm& realm, Player& player) {
  for (const ItemKind* kind : kItemKinds) {
    Armoury armoury(realm, *kind, player);
    armoury.WearOut(kCamo);
    armoury.WearOut(kAddon);
  }
}

// Deliveries are kept in the state but their timers are not, so they are set again here. Call it
// once per start: a second call would give each delivery another timer.
void ResumeDeliveries(Realm& realm) {
  for (Player* player : realm.CreatedPlayers()) {
    for (const ItemKind* kind : kItemKinds) {
      for (const Delivery& delivery : (player->*kind->locker).deliveries)
        Armoury(realm, *kind, *player).Await(delivery);
    }
  }
}

void AddInventoryCommands(Commands& commands) {
  commands.Query("inventory.get", [](const Call& call) { return InventoryRecord(call.realm, call.player); });
  for (const ItemKind* kind : kItemKinds) AddKindCommands(commands, *kind);
}

}  // namespace tarvil::standin
