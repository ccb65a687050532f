#pragma once

#include "engine/scene/signal.h"
#include "network/records/social/clans.h"
#include "social/membership/membership_page.h"

namespace tarvil::social {

using SignalClanData = Signal<Ref<ClanData>>;
using SignalClanMemberDataArray = Signal<List<Ref<ClanMemberData>>>;

/// The clan page: it fetches the clan to show, again at each change of the player's, and hands it to its widgets.
class ClanMainTab : public MembershipPage {
 public:
  /// The clan to show in place of the player's own.
  static inline String clanUuid;

  void SetForce(const String& uuid);
  void Reset() { clanUuid = nullptr; }

  void UpdateInfo() override;
  void PressWindowJoin() override;
  void PressWindowCreate() override;

  SignalClanMemberDataArray OnClanMembers;
  SignalClanData OnClanData;

 private:
  void OnEnable() override;
  static String ClanToShow();
  Task<> UpdateInfoItems(String uuid);
  Task<> FetchAndShow(String uuid);

  /// False while an update runs; the next ones wait.
  bool isComplete = true;
};

}  // namespace tarvil::social
