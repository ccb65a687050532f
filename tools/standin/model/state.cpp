/*
 * Turns the whole state into JSON text and back, and looks up players, bands and leaders by
 * walking through them one by one.
 */
#include "standin/model/state.h"

#include "standin/model/helpers.h"

namespace tarvil::standin {

const std::string& Band::Leader() const {
  return Found(FindBy(members, &Member::role, Role::leader), "There is no leader.").uuid;
}

State State::FromText(std::string_view text) {
  State state;
  Decode(Json::Parse(text), state);
  return state;
}

std::string State::ToText() const { return Encode(*this).Dump(); }

// With kind "clan" and a lastId of 6 this gives "clan-0007"; ids past 9999 just grow longer.
std::string State::NextUuid(std::string_view kind) { return fmt::format("{}-{:04}", kind, NextId()); }

Player* State::FindByNickname(const std::string& nickname) {
  for (auto& [uuid, player] : players) {
    // Players without a nickname yet are skipped.
    if (player.IsCreated() && EqualsIgnoreCase(player.nickname, nickname)) return &player;
  }
  return nullptr;
}

Band* BandOf(Bands& bands, const std::string& playerUuid) {
  for (auto& [uuid, band] : bands) {
    if (FindBy(band.members, &Member::uuid, playerUuid)) return &band;
  }
  return nullptr;
}

}  // namespace tarvil::standin
