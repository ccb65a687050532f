/*
 * Runs a booster's button as a small state machine: `None` at rest, `Single` for one use, `Auto`
 * for spending another as each runs out. Presses move `mode` through `NextMode`, while the
 * server's events move it through `OnMyPlayerStatusChange` and `OnUsed`. `Activate` only sends the
 * request: the count is not lowered here, but read again from the account when its events arrive.
 * Subclasses report the end of an effect through `OnEffectEnded` and adjust the rest by overriding
 * the hooks.
 */
#include "battle/bonuses/battle_bonus_ui.h"

#include "battle/matchmaking/model/current_game_status.h"
#include "core/analytics/analytics_service.h"
#include "core/game_state/game_info.h"
#include "engine/base/text/text.h"
#include "engine/reflect/enums.h"
#include "network/client/network_controller.h"
#include "network/protocol/account_api.h"
#include "network/protocol/battle_api.h"
#include "network/protocol/cheat_api.h"
#include "network/protocol/shop_api.h"
#include "network/stats/stats_utils.h"
#include "network/stats/typed_client_stats.h"
#include "ui/bindings/forward.h"

namespace tarvil::battle {

TARVIL_REFLECT(BattleUiBonusColors, Asset) { TARVIL_FIELDS(inactiveColor, singleModeColor, autoModeColor); }
TARVIL_ENUM(BattleBonusUi::Mode, None, Single, Auto)
TARVIL_REFLECT(BattleBonusUi, Component) {
  TARVIL_FIELDS(nameBonus, colors, onAutoEnable, onColorChange, onCountChangeInt, onAvailableChange);
  TARVIL_METHODS(OnClick, NextMode, Reset, DebugAdd);
}
TARVIL_REFLECT(BonusTap, Component) {
  TARVIL_FIELDS(nameBonus);
  TARVIL_METHODS(ActiveBonus);
}

namespace {

// False also when the player is not in the battle's status or the stat is not there, so callers
// need no check of their own.
bool MyFlag(const String& stat) {
  const Ref<ConnectedPlayer> me = CurrentGameStatus::Get()->GetMyPlayer();
  return me && me->stats->GetBool(stat) == true;
}

bool IsReady() { return MyFlag(TypedClientStats::isReady.name); }

void UseBonus(const String& bonus) { Network().Send(ClientApi::battle::useBonus, {.bonus = bonus}); }

}  // namespace

void BattleBonusUi::OnEnable() {
  namespace events = ClientEvents::battle;
  const auto onStatus = [this](const Ref<GameUpdatePlayerStatusData>& update) {
    if (update->id == OwnUuid()) OnMyPlayerStatusChange(update->updateStatsPlayer);
  };
  const auto onUsed = [this](const Ref<GameBonusUsedData>& used) { OnUsed(used->id, used->usedBonus); };
  const auto onShot = [this](const Ref<PlayerShotBonusEventData>& shot) { OnUsed(shot->playerID, shot->bonus); };
  subscriptions += Network().AddEventListener(events::updatePlayerStatus, {this, onStatus});
  subscriptions +=
      Network().AddEventListener(ClientEvents::account::account_info_change, Handler<&BattleBonusUi::UpdateUI>(this));
  subscriptions +=
      Network().AddEventListener(ClientEvents::account::account_info, Handler<&BattleBonusUi::UpdateUI>(this));
  subscriptions += Network().AddEventListener(events::useBonus, {this, onUsed});
  subscriptions += Network().AddEventListener(events::bonusShot, {this, onShot});
  UpdateState();
}

void BattleBonusUi::OnStart() {
  ui::Forward(autoEnable, this, onAutoEnable);
  ui::Forward(available, this, onAvailableChange);
  ui::Forward(color, this, onColorChange);
  ui::Forward(count, this, onCountChangeInt);
  mode.Subscribe(this, &BattleBonusUi::OnModeChange);
}

// Zero covers an account that has not loaded, a missing list and a booster without an entry.
int32_t BattleBonusUi::OwnedCount() const {
  const Ref<AccountInfo>& account = GameInfo::Get().AccountInfo;
  const Ref<UserBonusesList> owned =
      account && account->stats ? account->stats->Get(TypedClientStats::bonuses) : nullptr;
  if (!owned) return 0;
  const auto entry = owned->list.Find([&](const Ref<BonusInfo>& each) { return each && each->bonus == nameBonus; });
  return entry ? entry->remainCount : 0;
}

void BattleBonusUi::UpdateUI() {
  const int32_t owned = OwnedCount();
  // The button stays available while a mode is on: with the last one spent, the count is 0 but
  // `Single` still gives true. `Reset` therefore sets `None` before it calls this.
  available.Set(owned > 0 || mode.Get() != Mode::None);
  count.Set(owned);
}

// Brings the mode in line with the player's stats, where the booster's name is also the name of
// its flag. A set flag turns only `None` into `Single`, so `Auto` is kept. A flag that is not set
// drops even `Auto` to `None`, from where `TryAutoEnable` may spend a new one.
void BattleBonusUi::UpdateState() {
  UpdateUI();
  if (!IsReady()) return;
  if (!MyFlag(nameBonus)) {
    mode.Set(Mode::None);
  } else if (mode.Get() == Mode::None) {
    mode.Set(Mode::Single);
  }
  TryAutoEnable();
}

void BattleBonusUi::TryAutoEnable() {
  if (!IsReady() || !autoEnable.Get() || OwnedCount() <= 0 || mode.Get() == Mode::Auto) return;
  // From `Single` one has already been asked for or is in effect, so only the mode changes and
  // nothing more is spent.
  if (mode.Get() == Mode::None) Activate();
  mode.Set(Mode::Auto);
  ReportSwitch("smart");
  UpdateUI();
}

void BattleBonusUi::NextMode() {
  if (!IsReady()) return;
  const Mode former = mode.Get();
  // Presses run `None`, `Single`, `Auto`, `Single` and so on. Only the first step spends a
  // booster; leaving `Auto` lets the running one finish, and `OnEffectEnded` then resets the
  // button.
  mode.Set(former == Mode::Single ? Mode::Auto : Mode::Single);
  if (former == Mode::None) Activate();
  ReportSwitch("user");
}

void BattleBonusUi::Reset() {
  mode.Set(Mode::None);
  UpdateUI();
}

void BattleBonusUi::Activate() {
  OnActivateBonus();
  UseBonus(nameBonus);
}

void BattleBonusUi::OnEffectEnded() {
  // In `Auto` the mode stays as it is while the next one is requested; with none left, control
  // falls to the reset below.
  if (mode.Get() == Mode::Auto && OwnedCount() > 0) return Activate();
  if (mode.Get() != Mode::None) Reset();
}

void BattleBonusUi::OnUsed(const String& playerId, const String& bonus) {
  if (playerId != OwnUuid() || bonus != nameBonus) return;
  // A lit button keeps its mode, or the news of each booster spent in `Auto` would turn it back to
  // `Single`. The flag of a dead player is checked so that late news does not light the button
  // again.
  if (MyFlag(TypedClientStats::isDied.name) || mode.Get() != Mode::None) return;
  mode.Set(Mode::Single);
  UpdateUI();
}

void BattleBonusUi::OnMyPlayerStatusChange(const List<Stat>& changed) {
  // An update that leaves out a stat gives an empty optional, which equals neither true nor false,
  // so each line acts only on a stat that was sent.
  const std::optional<bool> died = StatsUtils::Find(changed, TypedClientStats::isDied);
  if (died == true) Reset();
  if (died == false) TryAutoEnable();
  if (StatsUtils::Find(changed, TypedClientStats::isReady) == true) UpdateState();
}

void BattleBonusUi::OnModeChange(Mode newMode) {
  // Returns before `autoEnable` is touched. The wish for `Auto` thus outlives the reset at death,
  // and `TryAutoEnable` can restore it with the next life.
  if (newMode == Mode::None) return color.Set(colors->inactiveColor);
  const bool automatic = newMode == Mode::Auto;
  color.Set(automatic ? colors->autoModeColor : colors->singleModeColor);
  autoEnable.Set(automatic);
}

void BattleBonusUi::ReportSwitch(const char* who) const {
  // Reads the mode after the caller has set it: a press in `Single` reports "auto" by "user",
  // while `TryAutoEnable` reports "auto" by "smart".
  Analytics().SendParamDict("game_booster_switch" + String(ToLower(nameBonus)),
                            {{"mode", ToLower(EnumName(mode.Get()))}, {"who", who}});
}

Task<> BattleBonusUi::DebugAdd() {
  const auto reply = co_await Network().SendAsync(ClientApi::shop::get_bonuses);
  if (reply.HasError()) co_return;
  Ref<ShopBonus> largest;
  for (const Ref<ShopBonus>& pack : reply.data->list) {
    // The comparison is strict, so of packs with 5, 20 and 20 the first one with 20 is taken.
    if (pack->bonus == nameBonus && (!largest || pack->count > largest->count)) largest = pack;
  }
  if (!largest) co_return;
  // Awaited, so that the request for the crystals has been answered before the purchase is sent.
  co_await Network().SendAsync(ClientApi::cheat::crystalsAdd, {.value = largest->price->crystals});
  Network().Send(ClientApi::shop::shop_buy_bonus, {.id = largest->id, .amount = 1});
}

void BonusTap::ActiveBonus() { UseBonus(nameBonus); }

}  // namespace tarvil::battle
