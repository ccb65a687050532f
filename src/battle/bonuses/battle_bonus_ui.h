#pragma once

#include "engine/assets/asset.h"
#include "engine/async/task.h"
#include "engine/base/core/observable.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "network/records/battle/game.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::battle {

/// The colour of a booster's button in each of its modes.
class BattleUiBonusColors : public Asset {
 public:
  Color inactiveColor;
  Color singleModeColor{1, 1, 0};
  Color autoModeColor{1, 0, 0};
};

/// The button of a booster that the player owns some of. A press spends one; another has them spent as they run out.
class BattleBonusUi : public Component {
 public:
  enum class Mode { None, Single, Auto };

  virtual void OnClick() { NextMode(); }
  /// Does nothing until the player is ready.
  void NextMode();
  void Reset();
  /// Cheats the price of the largest pack into the account, and buys that pack.
  Task<> DebugAdd();

  String nameBonus;
  Ref<BattleUiBonusColors> colors;

  Observable<bool> autoEnable{false};
  Observable<Mode> mode{Mode::None};
  Observable<int32_t> count{0};
  Observable<bool> available{false};

  ui::UniEventBool onAutoEnable;
  SignalColor onColorChange;
  ui::UniEventInt onCountChangeInt;
  SignalBool onAvailableChange;

 protected:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  virtual void OnMyPlayerStatusChange(const List<Stat>& changed);
  virtual void OnActivateBonus() {}
  virtual void OnModeChange(Mode newMode);

  void Activate();
  /// Spends the next one in `Auto` while any is left; otherwise the button goes back to rest.
  void OnEffectEnded();
  /// The battle has spent one of the player's, or he has shot a pickup of it: by default the booster is in effect.
  virtual void OnUsed(const String& playerId, const String& bonus);

  Subscriptions subscriptions;

 private:
  void OnStart() override;

  int32_t OwnedCount() const;
  void UpdateUI();
  void UpdateState();
  void TryAutoEnable();
  void ReportSwitch(const char* who) const;

  Observable<Color> color;
};

/// Spends a booster, and nothing else.
class BonusTap : public Component {
 public:
  void ActiveBonus();

  String nameBonus;
};

}  // namespace tarvil::battle
