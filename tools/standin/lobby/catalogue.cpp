/*
 * Answers the client's questions about the fixed data of the world: items, locations, ranks,
 * regions, avatars and insignias. The handlers build their replies from `realm.world` on each call
 * and change nothing. The item queries are registered once for each kind of item, with the kind
 * supplying the names and the catalogue to read. Some numbers given out here, such as region ids
 * and rank rewards, must agree with what the account code does with them.
 */
#include "standin/lobby/catalogue.h"

#include "standin/model/equipment.h"

namespace tarvil::standin {
namespace {

// Lists every component with its upgrade steps for this one item, so the same component appears
// again under each item with records made for it. Upgrade levels start at 1.
Json ItemRecord(const ItemKind& kind, const Catalogue& catalogue, const Goods& goods) {
  const auto componentRecord = [&](const Component& component) {
    Json steps = Json::Array();
    for (int level = 1; level <= std::ssize(catalogue.upgrades); ++level) {
      steps.Add(UpgradeRecord(catalogue, goods, component, level));
    }
    return Json{{"id", component.id}, {"component", ComponentRecord(component)}, {"upgrades", steps}};
  };
  return {{kind.word, goods.Record()}, {"components", ArrayOf(catalogue.components, componentRecord)}};
}

Json SmartModel(const Catalogue& catalogue) {
  Json::Array modules, levels, supported;
  int level = 0;
  for (const SmartLevel& smart : catalogue.smartLevels) {
    // Levels are numbered from 1 in the order of the catalogue. The module just added is used
    // again in the level's own entry, so both lists describe the same thing.
    modules.push_back(SmartModuleRecord(catalogue, ++level));
    levels.push_back(
        {{"id", level}, {"level", level}, {"priceCrystals", smart.priceCrystals}, {"smart", modules.back()}});
  }
  for (const Goods& goods : catalogue.items) {
    if (goods.takesSmart) supported.push_back({{"id", goods.id}, {"name", goods.name}});
  }
  return {{"smartList", modules}, {"smartSupportList", supported}, {"smartLevelList", levels}};
}

void AddItemQueries(Commands& commands, const ItemKind& kind) {
  const auto add = [&](const std::string& name, auto reply) {
    // The handler outlives this function and holds `kind` by reference, so the kind must last as
    // long as the commands do. The catalogue is looked up when the query runs, not when it is
    // registered.
    commands.Query(name, [&kind, reply](const Call& call) { return reply(call.realm.world.*kind.catalogue); });
  };
  const std::string model = kind.model;
  add(model, [&kind](const Catalogue& catalogue) {
    return ListOf(ArrayOf(catalogue.items, [&](const Goods& goods) { return ItemRecord(kind, catalogue, goods); }));
  });
  add(model + ".camo", [](const Catalogue& catalogue) { return ListOf(ArrayOf(catalogue.camos, &Goods::Record)); });
  add(model + ".addons", [](const Catalogue& catalogue) { return ListOf(ArrayOf(catalogue.addons, &Goods::Record)); });
  // This name is built from the kind's word, unlike the ones above, which start with its model
  // name.
  add(fmt::format("model.{}.smart", kind.word), SmartModel);
}

Json Locations(const Call& call) {
  return ListOf(ArrayOf(call.realm.world.rules.locations, [&](const Location& location) {
    return Json{{"name", location.name},
                {"difficulty", location.difficulty},
                {"maxPlayer", location.maxPlayer},
                {"maxPlayerGroup", location.maxPlayerGroup},
                {"minPlayerLevel", location.minPlayerLevel},
                {"duration", call.realm.BattleSeconds(location)},
                {"zoneCount", 1}};
  }));
}

// The reward is the same product that `SetRepPoints` pays on reaching the rank: at 5 crystals per
// rank, rank 3 shows 15 and rank 0 shows nothing. The two must change together.
Json Ranks(const Call& call) {
  const Rules& rules = call.realm.world.rules;
  Json::Array ranks;
  for (int rank = 0; rank < std::ssize(rules.rankPoints); ++rank) {
    ranks.push_back({{"rankindex", rank},
                     {"name", RankName(rank)},
                     {"repPoints", rules.rankPoints.at(rank)},
                     {"crystalReward", rank * rules.crystalsPerRank}});
  }
  return ListOf(ranks);
}

// The id is the place in the list, counted from 1, and players store that number. Putting a region
// anywhere but at the end would shift the meaning of ids already stored.
Json Regions(const Call& call) {
  int id = 0;
  return ListOf(ArrayOf(call.realm.world.rules.regions,
                        [&](const std::string& name) { return Json{{"id", ++id}, {"name", name}}; }));
}

Json Avatars(const Call& call) {
  return ListOf(ArrayOf(call.realm.world.rules.freeAvatars, [](const std::string& name) {
    // The gender is read from the start of the name, so a free avatar without the "female" prefix
    // is listed as male.
    return Json{{"name", name}, {"gender", name.starts_with("female") ? "female" : "male"}};
  }));
}

Json Insignias(const Call&) {
  const Json::Array types = {"medal", "order", "cup"};
  Json::Array insignias;
  for (const char* series : {"topweeksolo", "topweektournamentsolo", "topweekgroup", "topweektournamentgroup",
                             "topweekclan", "everydayentry"}) {
    // Joins each type with each series, as in "medal_topweeksolo", which makes 3 times 6, or 18
    // names.
    for (const Json& type : types) insignias.push_back(type.AsText() + "_" + series);
  }
  return {{"insignias", insignias}, {"insigniaTypes", types}};
}

}  // namespace

void AddCatalogueCommands(Commands& commands) {
  for (const ItemKind* kind : kItemKinds) AddItemQueries(commands, *kind);
  commands.Query("model.config", [](const Call& call) { return call.realm.world.rules.config; });
  commands.Query("model.locations", Locations);
  commands.Query("model.rep_ratings", Ranks);
  commands.Query("model.regions", Regions);
  commands.Query("model.avatars", Avatars);
  commands.Query("model.insignias", Insignias);
}

}  // namespace tarvil::standin
