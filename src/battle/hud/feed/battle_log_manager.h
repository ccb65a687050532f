#pragma once

#include "battle/hud/feed/event_log_manager.h"
#include "engine/render/sprite.h"
#include "network/records/battle/game.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::battle {

/// Who killed whom, and how.
class BattleLogItemUIKill : public BattleLogItemUI {
 public:
  void SetKiller(const String& name) { onKillerChanged.Invoke(name); }
  void SetTarget(const String& name) { onTargetChanged.Invoke(name); }
  void SetKillTypeIcon(const Ref<Sprite>& icon) { onKillTypeChanged.Invoke(icon); }

  SignalString onKillerChanged;
  SignalString onTargetChanged;
  Signal<Ref<Sprite>> onKillTypeChanged;
};

struct BonusShotData : Record {
  String playerName;
  /// The pickup's kind: "medKit".
  String bonusId;
  /// "+25"; absent for a pickup without an amount.
  String addition;
};
using UniPropertyBonusShotData = ui::UniProperty<Ref<BonusShotData>>;

/// Who took which pickup.
class BattleLogItemUIBonusShot : public BattleLogItemUI {
 public:
  UniPropertyBonusShotData Source;
};

/// Writes the battle's kills and pickups into a feed.
class BattleLogManager : public Component {
 public:
  /// The id itself, for someone who has left or has no nickname.
  static String GetPlayerName(const String& id);
  static String GetBonusAdditionInfo(const PlayerShotBonusEventData& shot);
  Ref<Sprite> GetKillTypeSprite(const String& type) const;

  Handle<EventLogManager> eventLogManager;
  Handle<BattleLogItemUIKill> killTemplate;
  Handle<BattleLogItemUIBonusShot> bonusShotTemplate;
  Ref<Sprite> kill_bodyshot;
  Ref<Sprite> kill_headshot;
  Ref<Sprite> kill_undefined;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnKill(const Ref<EventGameKillData>& kill);
  void OnBonusShot(const Ref<PlayerShotBonusEventData>& shot);

  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
