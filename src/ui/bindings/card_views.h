/*
 * Names the event and property types for player, clan and group cards, and declares the components
 * that hold them. The clan and group views take their behaviour from `AbstractUniPropertyUI`,
 * while the player's view owns its property and passes a card to the listeners through it.
 */
#pragma once

#include "network/records/player/cards.h"
#include "network/records/social/clans.h"
#include "ui/bindings/record_views.h"
#include "ui/formatters/text_processors.h"

namespace tarvil::ui {

using UniEventShortUserInfo = UniEvent<Ref<ShortUserInfo>>;
using UniEventLocalizePack = UniEvent<LocalizePack>;
using UniPropertyShortUserInfo = UniProperty<Ref<ShortUserInfo>>;
using UniPropertyPlayerShortInfo = UniPropertyShortUserInfo;
using UniPropertyClanData = UniProperty<Ref<ClanData>>;
using UniPropertyShortClanData = UniProperty<Ref<ShortClanData>>;
using UniPropertyShortGroupInfo = UniProperty<Ref<ShortGroupInfo>>;

// These are classes and not aliases, as each is registered for reflection under its own name.
class ClanDataUI : public AbstractUniPropertyUI<ClanData> {};
class ShortClanDataUI : public AbstractUniPropertyUI<ShortClanData> {};
class ShortGroupInfoUI : public AbstractUniPropertyUI<ShortGroupInfo> {};

/// Shows a player's card.
class ShortUserInfoUi : public Component {
 public:
  void SetValue(const Ref<ShortUserInfo>& value) { Prop.Invoke(value); }
  /// Shows a sample, to try a layout without a server.
  void Emulate();

  UniPropertyShortUserInfo Prop;
};

}  // namespace tarvil::ui
