#include "standin/model/equipment.h"

namespace tarvil::standin {
namespace {

/// Rows that exist only as a part of something else take their id from it.
int SubId(int ownerId, int partId) { return ownerId * 100 + partId; }

}  // namespace

Equipment::Equipment(const World& world, const ItemKind& kind, const OwnedItem& item)
    : kind(kind),
      catalogue(world.*kind.catalogue),
      item(item),
      goods(GoodsNamed(catalogue.items, item.name)),
      camo(FindBy(catalogue.camos, &Goods::name, item.camo.name)),
      addon(FindBy(catalogue.addons, &Goods::name, item.addon.name)) {}

Equipment Equipment::InUse(const World& world, const ItemKind& kind, const Player& player) {
  const Locker& locker = player.*kind.locker;
  return {world, kind, Found(FindBy(locker.items, &OwnedItem::name, locker.active), "No item is in use.")};
}

double Equipment::Stat(std::string_view name) const {
  double value = goods.stats[name].NumberOr(0);
  for (const Component& component : catalogue.components) {
    if (component.stat == name) value += component.step * CountOf(item.componentLevels, component.name);
  }
  return value;
}

int Equipment::Bonus(std::string_view name) const {
  const auto bonusOf = [&](const Goods* fitted) { return fitted ? fitted->stats[name].IntegerOr(0) : 0; };
  return static_cast<int>(bonusOf(camo) + bonusOf(addon));
}

bool Equipment::HasPerk(std::string_view name) const {
  return (camo && camo->stats[name].BoolOr(false)) || (addon && addon->stats[name].BoolOr(false));
}

int Equipment::UpgradeCount() const {
  int count = 0;
  for (const auto& [name, level] : item.componentLevels) count += level;
  return count;
}

Json Equipment::ComponentRecords() const {
  return ArrayOf(catalogue.components, [&](const Component& component) {
    const int level = CountOf(item.componentLevels, component.name);
    const Json total = {{"level", level}, {"value", {{component.upgradeField, component.step * level}}}};
    return Json{{"id", SubId(item.id, component.id)}, {"component", ComponentRecord(component)}, {"upgrade", total}};
  });
}

Json Equipment::FittingRecord(const char* slot, const Goods* fitted, const Fitting& fitting) const {
  Json record = {{"id", item.id},
                 {fmt::format("user{}Id", kind.title), item.id},
                 {fmt::format("{}Name", kind.word), item.name},
                 {"remainCount", fitting.battlesLeft}};
  if (fitted) record[slot] = fitted->Record();
  if (fitted && fitted == camo) record["consumable"] = fitted->IsConsumable();
  return record;
}

Json Equipment::OwnedRecord() const {
  Json record = {{"id", item.id},
                 {kind.word, goods.Record()},
                 {"components", ComponentRecords()},
                 {"installedCamo", CamoRecord()}};
  if (addon) record["installedAddon"] = AddonRecord();
  return record;
}

Json Equipment::SetRecord() const {
  Json record = {{kind.word, goods.Record()}, {"components", ComponentRecords()}};
  if (camo) record["camo"] = camo->Record();
  if (addon) record["addon"] = addon->Record();
  return record;
}

Json Equipment::SmartRecord() const {
  if (item.smartLevel == 0) return nullptr;
  Json modules;
  for (int level = 1; level <= item.smartLevel; ++level) modules.Add(SmartModuleRecord(catalogue, level));
  return {{"smartList", modules}, {"setup", item.smartSetup}};
}

const Goods& GoodsNamed(const std::vector<Goods>& list, const std::string& name) {
  return Found(FindBy(list, &Goods::name, name), "There is no such item.");
}

OwnedItem NewItem(const Catalogue& catalogue, const std::string& name, int id) {
  return {.id = id, .name = name, .camo = {catalogue.camos.at(0).name}};
}

UpgradeTerms TermsOf(const Catalogue& catalogue, const Goods& goods, int level) {
  UpgradeTerms terms = catalogue.upgrades.at(level - 1);
  terms.priceGold *= goods.tier;
  return terms;
}

Json UpgradeRecord(const Catalogue& catalogue, const Goods& goods, const Component& component, int level) {
  return {{"id", SubId(SubId(goods.id, component.id), level)},
          {"level", level},
          {"value", {{component.upgradeField, component.step}}},
          {"buyProps", Encode(TermsOf(catalogue, goods, level))}};
}

Json ComponentRecord(const Component& component) { return {{"id", component.id}, {"name", component.name}}; }

Json SmartModuleRecord(const Catalogue& catalogue, int level) {
  return {{"id", level}, {"name", catalogue.smartLevels.at(level - 1).module}};
}

}  // namespace tarvil::standin
