/*
 * Holds the compact cards by which players, groups and clans are shown inside other records, such
 * as tournament participants and chat peers. The cards carry identity and appearance, and a list
 * or a position is added by wrapping a card, not by extending it.
 */
#pragma once

#include "engine/reflect/reflect.h"

namespace tarvil::inline network {

struct ShortGroupInfo : Record {
  String uuid;
  String name;
  String emblem;
};

struct ShortClanData : Record {
  String emblem;
  String name;
  String uuid;
};

/// What anyone may see of a player.
struct ShortUserInfo : Record {
  String uuid;
  String nickname;
  String gender;
  String avatar;
  String flag;
  int32_t level = 0;
  String rank;
  int32_t rankindex = 0;
  bool online = false;
  Ref<ShortGroupInfo> group;
  Ref<ShortClanData> clan;
};

// Differs from ShortUserInfo in carrying the group as two plain strings, having no clan and adding
// lastOnlineSec, so the two types are not interchangeable.
struct ShortUserInfoData : Record {
  String uuid;
  String nickname;
  String gender;
  String avatar;
  String flag;
  int32_t level = 0;
  String rank;
  int32_t rankindex = 0;
  bool online = false;
  int64_t lastOnlineSec = 0;
  String groupUUID;
  String groupName;
};

struct ShortUserInfoByPos : Record {
  Ref<ShortUserInfo> info;
  int32_t position = 0;
};

struct UserListData : Record {
  List<Ref<ShortUserInfo>> list;
};

}  // namespace tarvil::inline network
