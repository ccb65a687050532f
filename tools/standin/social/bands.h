#pragma once

#include "standin/lobby/commands.h"

namespace tarvil::standin {

/// What tells clans from groups. Their rules of membership are the same, and are all here.
struct BandKind {
  const char* word;
  Bands State::* bands;
  std::vector<Stay> Player::* stays;
  /// The key of its price in the configuration.
  const char* priceName;
  int (*maxSize)(const World&);
  /// Tells one player all about the own band and invitations.
  void (*push)(Realm&, const Player&);

  /// The client draws a clan's emblem from the emblems, and a group's from the avatars.
  const std::vector<std::string>& Emblems(const World& world) const {
    return bands == &State::groups ? world.rules.freeAvatars : world.rules.emblems;
  }
  Band* Of(Realm& realm, const Player& player) const { return BandOf(realm.state.*bands, player.uuid); }

  // These refuse when there is no such band, or the caller lacks the right.
  Band& Find(Realm& realm, const std::string& uuid) const;
  Band& Own(const Call& call) const;
  Band& Led(const Call& call) const;
  /// Led, or served as a deputy.
  Band& Managed(const Call& call) const;

  void PushToMembers(Realm& realm, const Band& band) const;

  // These carry out a command, and push to all whom it concerns.
  void Create(const Call& call, const char* rankKey, const char* entryKey) const;
  void Update(const Call& call, const char* rankKey, const char* entryKey) const;
  void InvitePlayer(Realm& realm, Band& band, Player& player) const;
  void Apply(Realm& realm, Band& band, Player& player) const;
  /// `fromBand` says which kind of pending entry is being accepted: nobody accepts their own.
  void Accept(Realm& realm, Band& band, Player& player, bool fromBand) const;
  /// Ends the pending entry, whichever side made it.
  void Withdraw(Realm& realm, Band& band, const Player& player) const;
  /// A leader's leaving dissolves the band.
  void Leave(const Call& call) const;
  void Kick(const Call& call, const std::string& uuid) const;
  /// Making a new leader demotes the caller.
  void SetRole(const Call& call, const std::string& uuid, Role role) const;

  /// Adds a member, without checks or pushes.
  void Enrol(Realm& realm, Band& band, Player& player, Role role) const;
};

Json InsigniaCounts(const Counts& insignias);

}  // namespace tarvil::standin
