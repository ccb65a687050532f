/*
 * Finds texts by terms of the form "category/key". The category getters join the two parts in In
 * and look the result up in Get, which decides what a missing text gives. LString keeps just the
 * term and looks it up at each read.
 */
#include "core/localization/localization.h"

#include "engine/assets/asset.h"
#include "engine/assets/terms.h"
#include "engine/base/text/format.h"
#include "engine/reflect/json_mapping.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline core {
namespace {

bool ReadTerm(LString& field, const Json& json, JsonReader& reader) {
  // A plain string is read as an object whose one member is mTerm, so both forms go through the
  // same field reading.
  if (json.IsText()) reader.ReadMembers(ViewOf(field), {{"mTerm", json}});
  return json.IsText();
}

}  // namespace

TARVIL_REFLECT(LString) {
  TARVIL_FIELDS(mTerm);
  TARVIL_METHODS(ToString);
  type.Mark("mTerm", IsTerm{});
  type.ReadWith<ReadTerm>();
}

// For binding chains: "rankIndex | Localization.GetRankByIndex | @Rank.text".
TARVIL_REFLECT(Localization) {
  TARVIL_METHODS(GetCommon, GetBonusEnum, GetInventory, GetModeSelection, GetGameLevel, GetShop, GetShopDescription,
                 GetGroupClan, GetProfile, GetAchievement, GetAchievementsDescription, GetRankByIndex);
}

String Localization::Get(std::string_view term, bool noIfNotFind) {
  // An empty text counts as missing.
  if (String text = Terms::Find(term); !text.empty()) return text;
  return noIfNotFind ? String() : String(term);
}

String Localization::In(std::string_view category, Key key, bool noIfNotFind) {
  return Get(fmt::format("{}/{}", category, key), noIfNotFind);
}

// The index is padded to two digits: 3 looks up "Ranks/rank_03", and 12 "Ranks/rank_12".
String Localization::GetRankByIndex(int32_t index) { return GetRank(FormatInvariant("rank_{0:D2}", index)); }

String Localization::GetErrorByNumber(int32_t code) { return In(Category::ErrorByNumber, fmt::to_string(code)); }

List<String> Localization::GetTermsList(std::string_view category) { return Terms::InCategory(category); }

// Goes to Terms directly, so it skips the fallback to the term that Localization::Get has.
String LString::ToString() const { return Terms::Find(mTerm); }

}  // namespace tarvil::inline core
