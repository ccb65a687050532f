#pragma once

#include "engine/assets/asset.h"
#include "network/records/metagame/ratings.h"
#include "ui/lists/table_ui.h"

// The table rows that show one player, clan or group, and the records that they show.

namespace tarvil::metagame {

using InsigniaCounts = List<Ref<InsigniaCountData>>;

struct ClanShortInfo : Record {
  int32_t position = 0;
  String uuid;
  String name;
  String emblem;
  int32_t currentMemberCount = 0;
  int32_t maxMemberCount = 0;
  int64_t totalScore = 0;
  int64_t weekScore = 0;
  InsigniaCounts insigniaList;
};

struct GroupShortInfo : Record {
  String groupId;
  String groupImage;
  String groupName;
  int32_t position = 0;
  int32_t memberCount = 0;
  int32_t maxMembers = 0;
  int64_t rating = 0;
  InsigniaCounts insigniaList;
};

/// A player's card of the same family, for a screen that shows one player with a single insignia.
struct PlayerShortInfo : Record {
  String uuid;
  String nickname;
  int32_t position = 0;
  int64_t exp = 0;
  int32_t rank = 0;
  int32_t medalCount = 0;
  String avatarIcon;
  String flagIcon;
  String insigniaId;
  bool medalsAvailable = false;
};

class BackgroundForegroundColors : public Asset {
 public:
  Color background;
  Color foreground;
};

/// A row's place for the count of one insignia.
class MedalImageCount : public Component {
 public:
  String id;
  ui::UniProperty<Ref<InsigniaCountData>> value;
};

class TableItemUIMedals : public ui::TableItemUI {
 public:
  /// A slot whose insignia is not listed gets a count of 0. An absent list changes nothing.
  void UpdateMedals(const InsigniaCounts& insigniaList);

  List<Handle<MedalImageCount>> medals;

 protected:
  template <class Card>
  void Show(ui::UniProperty<Ref<Card>>& property, const Ref<Card>& card) {
    property.SetValue(card);
    UpdateMedals(card->insigniaList);
  }
};

class TableItemUISolo : public TableItemUIMedals {
 public:
  void SetValue(const Ref<SoloTopRatingData>& card) { Show(ratingData, card); }

  ui::UniProperty<Ref<SoloTopRatingData>> ratingData;
};

class TableItemUIClan : public TableItemUIMedals {
 public:
  void SetValue(const Ref<ClanShortInfo>& card) { Show(clanInfo, card); }

  ui::UniProperty<Ref<ClanShortInfo>> clanInfo;
};

class TableItemUIGroup : public TableItemUIMedals {
 public:
  void SetValue(const Ref<GroupShortInfo>& card) { Show(groupInfo, card); }

  ui::UniProperty<Ref<GroupShortInfo>> groupInfo;
};

}  // namespace tarvil::metagame
