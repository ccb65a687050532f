#pragma once

#include "engine/scene/component.h"
#include "network/records/player/cards.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::metagame {

struct SoloTournamentRowItemData : Record {
  Ref<ShortUserInfo> user;
  int64_t score = 0;
  bool showPosition = false;
  int32_t position = 0;
  /// The match is decided, and gave this player no place.
  bool outOfPosition = false;
  float alpha = 1;
  bool highlight = false;
};

/// One player of a match.
class SoloTournamentRowItem : public Component {
 public:
  void SetValue(Ref<SoloTournamentRowItemData> row) { Value.SetValue(std::move(row)); }
  /// Shows a made-up player, to look at the template.
  void Emulate();

  ui::UniProperty<Ref<SoloTournamentRowItemData>> Value;
};

}  // namespace tarvil::metagame
