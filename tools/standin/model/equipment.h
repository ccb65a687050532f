#pragma once

#include "standin/model/helpers.h"
#include "standin/model/state.h"

namespace tarvil::standin {

/// What tells rifles from armour, in the data and on the wire.
struct ItemKind {
  const char* word;
  const char* title;
  /// The start of its catalogue commands.
  const char* model;
  Catalogue World::* catalogue;
  Locker Player::* locker;
};

inline constexpr ItemKind kRifles{"rifle", "Rifle", "model.rifles", &World::rifles, &Player::rifles};
inline constexpr ItemKind kArmors{"armor", "Armor", "model.armor", &World::armors, &Player::armors};
inline constexpr std::array kItemKinds{&kRifles, &kArmors};

/// An owned item together with what the catalogue says of it.
class Equipment {
 public:
  Equipment(const World& world, const ItemKind& kind, const OwnedItem& item);
  static Equipment InUse(const World& world, const ItemKind& kind, const Player& player);

  /// The item's own figure with its upgrades, and the sum of a figure over the item's camouflage and addition.
  double Stat(std::string_view name) const;
  int Bonus(std::string_view name) const;
  bool HasPerk(std::string_view name) const;
  int UpgradeCount() const;

  Json OwnedRecord() const;
  Json CamoRecord() const { return FittingRecord("camo", camo, item.camo); }
  Json AddonRecord() const { return FittingRecord("addon", addon, item.addon); }
  /// As a battle shows it. The smart record is null without modules.
  Json SetRecord() const;
  Json SmartRecord() const;

 private:
  Json ComponentRecords() const;
  Json FittingRecord(const char* slot, const Goods* fitted, const Fitting& fitting) const;

  const ItemKind& kind;
  const Catalogue& catalogue;
  const OwnedItem& item;
  const Goods& goods;
  const Goods* camo;
  const Goods* addon;
};

/// Refuses a name that is not in the list.
const Goods& GoodsNamed(const std::vector<Goods>& list, const std::string& name);
OwnedItem NewItem(const Catalogue& catalogue, const std::string& name, int id);

UpgradeTerms TermsOf(const Catalogue& catalogue, const Goods& goods, int level);
Json UpgradeRecord(const Catalogue& catalogue, const Goods& goods, const Component& component, int level);
Json ComponentRecord(const Component& component);
Json SmartModuleRecord(const Catalogue& catalogue, int level);

}  // namespace tarvil::standin
