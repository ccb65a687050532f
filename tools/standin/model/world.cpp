/*
 * Loads the fixed world from five JSON files and answers questions that need its tables: a goods
 * record for the wire, a bot's aim at a given rank, and the rank that a number of points earns.
 * Loading stops at the first file that fails, so no half-filled world is returned.
 */
#include "standin/model/world.h"

#include "standin/model/helpers.h"

namespace tarvil::standin {
namespace {

template <class T>
void Read(const Path& file, T& value) {
  const auto text = ReadFile(file);
  // Thrown outside the try block, so that the file's name is not put in front twice.
  if (!text) throw FormatError(fmt::format("Cannot read {}", file.string()));
  try {
    Decode(Json::Parse(*text), value);
  } catch (const FormatError& error) {
    throw FormatError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

/// From the figures of the opening rank to those of a veteran, in even steps.
BotAim Harden(const BotAim& first, const BotAim& veteran, int rank, int openingRank, int veteranRank) {
  // With opening rank 5 and veteran rank 15, rank 10 gets a share of 0.5, halfway between both
  // figures. When the veteran rank is not above the opening one, everybody is a veteran, which
  // also avoids dividing by zero.
  const double share =
      veteranRank > openingRank ? std::clamp(double(rank - openingRank) / (veteranRank - openingRank), 0.0, 1.0) : 1;
  return {.hitChance = std::lerp(first.hitChance, veteran.hitChance, share),
          .secondsBetweenShots = std::lerp(first.secondsBetweenShots, veteran.secondsBetweenShots, share)};
}

}  // namespace

Json Goods::Record() const {
  Json record = {{"id", id},        {"name", name},           {"level", level},
                 {"tier", tier},    {"priceGold", priceGold}, {"priceCrystals", priceCrystals},
                 {"sortOrder", id}, {"enabled", true},        {"consumable", IsConsumable()}};
  if (!insigniaName.empty()) record["insigniaName"] = insigniaName;
  return With(std::move(record), stats);
}

BotAim BotSkill::AimAt(int rank, int openingRank) const {
  return Harden(rookie, veteran, rank, openingRank, veteranRank);
}

BotAim BotSkill::AimAmongThemselves(int rank, int openingRank) const {
  return Harden(rookiesAmongThemselves, veteran, rank, openingRank, veteranRank);
}

World World::Load(const Path& folder) {
  World world;
  Read(folder / "rifles.json", world.rifles);
  Read(folder / "armors.json", world.armors);
  Read(folder / "shop.json", world.shop);
  Read(folder / "rules.json", world.rules);
  Read(folder / "population.json", world.population);
  return world;
}

int World::RankOf(int64_t repPoints) const {
  // Needs ascending points. With 0, 100 and 300, a player at 100 gets rank 1 and one at 99 rank 0;
  // points below the first entry give -1.
  const auto above = std::ranges::upper_bound(rules.rankPoints, repPoints);
  return static_cast<int>(above - rules.rankPoints.begin()) - 1;
}

}  // namespace tarvil::standin
