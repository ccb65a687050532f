/*
 * Names the categories of localized terms and offers a getter for each, so that callers pass a
 * bare key and the category is spelled in one place. The getters share one private helper and
 * differ in the category and in what a missing text gives. LString is the counterpart for data: a
 * field that carries a whole term and turns into text when it is read.
 */
#pragma once

#include <string_view>

#include "engine/base/data/list.h"
#include "engine/base/text/string.h"

namespace tarvil::inline core {

/// The categories of terms.
struct LocalizationTerms {
  // Each value is the part of a term before the slash, so it must match the term data exactly; a
  // changed one makes the look-ups of its category miss.
  static constexpr std::string_view Inventory = "Inventory";
  static constexpr std::string_view InventoryCommon = "InventoryCommon";
  static constexpr std::string_view InventoryCamouflageInfoGun = "InventoryCamouflageInfoGun";
  // The one constant here whose name differs from its value: the terms begin with
  // "InventoryAdditions/".
  static constexpr std::string_view Additions = "InventoryAdditions";
  static constexpr std::string_view ModeSelection = "ModeSelection";
  static constexpr std::string_view ModeSelectionDescription = "ModeSelectionDescription";
  static constexpr std::string_view GameLevel = "GameLevel";
  // The keys are error codes in decimal, so code 15 has the term "ErrorByNumber/15".
  static constexpr std::string_view ErrorByNumber = "ErrorByNumber";
  static constexpr std::string_view Shop = "Shop";
  static constexpr std::string_view ShopDescription = "ShopDescription";
  static constexpr std::string_view ShopSavingLabel = "ShopSavingLabel";
  static constexpr std::string_view Common = "Common";
  static constexpr std::string_view InventoryCamouflageInfo = "InventoryCamouflageInfo";
  static constexpr std::string_view InventoryStatsValues = "InventoryStatsValues";
  static constexpr std::string_view InventoryStatsSlidersValues = "InventoryStatsSlidersValues";
  static constexpr std::string_view Friends = "Friends";
  static constexpr std::string_view GroupClan = "GroupClan";
  static constexpr std::string_view Tutorial = "Tutorial";
  static constexpr std::string_view Achievements = "Achievements";
  static constexpr std::string_view AchievementsDescription = "AchievementsDescription";
  // GetRankByIndex makes keys of the form "rank_07" for this category.
  static constexpr std::string_view Ranks = "Ranks";
  static constexpr std::string_view BonusEnum = "BonusEnum";
  static constexpr std::string_view Profile = "Profile";
  static constexpr std::string_view Settings = "Settings";
  static constexpr std::string_view Languages = "Languages";
};

struct OtherStrings {
  // This has no category, so it is not a whole term in the "category/key" form.
  static constexpr std::string_view have_captured_this_place = "have_captured_this_place";
};

/// Texts in the current language. Unless noted, a term without a text gives the whole term: "Common/reconnect".
class Localization {
  using Key = std::string_view;
  using Category = LocalizationTerms;

 public:
  /// With `noIfNotFind`, a missing text is absent.
  static String Get(std::string_view term, bool noIfNotFind = false);

  // The key comes without its category: passing "Common/reconnect" here would look up
  // "Common/Common/reconnect".
  static String GetCommon(Key key) { return In(Category::Common, key); }
  static String GetBonusEnum(Key key) { return In(Category::BonusEnum, key); }
  static String GetInventoryStatsValues(Key key) { return In(Category::InventoryStatsValues, key); }
  static String GetFriend(Key key) { return In(Category::Friends, key); }
  static String GetInventoryStatsSlidersValues(Key key) { return In(Category::InventoryStatsSlidersValues, key); }
  static String GetInventory(Key key) { return In(Category::Inventory, key); }
  static String GetLanguages(Key key) { return In(Category::Languages, key); }
  static String GetInventoryCommon(Key key) { return In(Category::InventoryCommon, key); }
  static String GetInventoryCamouflageInfo(Key key) { return In(Category::InventoryCamouflageInfo, key); }
  static String GetInventoryCamouflageInfoGun(Key key) { return In(Category::InventoryCamouflageInfoGun, key); }
  static String GetInventoryAdditions(Key key) { return In(Category::Additions, key); }
  static String GetModeSelection(Key key) { return In(Category::ModeSelection, key); }
  static String GetModeSelectionDescription(Key key) { return In(Category::ModeSelectionDescription, key); }
  static String GetGameLevel(Key key) { return In(Category::GameLevel, key); }
  static String GetShop(Key key) { return In(Category::Shop, key); }
  static String GetShopDescription(Key key) { return In(Category::ShopDescription, key); }
  static String GetGroupClan(Key key) { return In(Category::GroupClan, key); }
  static String GetProfile(Key key) { return In(Category::Profile, key); }
  static String GetAchievement(Key key) { return In(Category::Achievements, key); }
  static String GetAchievementsDescription(Key key) { return In(Category::AchievementsDescription, key); }
  // Takes a finished key such as "rank_07"; for a number use GetRankByIndex, which adds the prefix
  // and the padding.
  static String GetRank(Key key) { return In(Category::Ranks, key); }
  static String GetSettings(Key key) { return In(Category::Settings, key); }
  // The index is not checked against a range. One that has no text gives its term back, as in
  // "Ranks/rank_99".
  static String GetRankByIndex(int32_t index);
  // A code without a text still gives something to show, namely its term, which contains the
  // number.
  static String GetErrorByNumber(int32_t code);

  // These two are absent when there is no text.
  static String GetShopGetSavedLabelText(Key key) { return In(Category::ShopSavingLabel, key, true); }
  // Callers must be ready for an absent result, since the term is not put in its place.
  static String GetTutorial(Key key) { return In(Category::Tutorial, key, true); }

  // Takes a category, such as LocalizationTerms::Languages, and not a key.
  static List<String> GetTermsList(std::string_view category);

 private:
  // The default gives the fallback to the term; a getter that should report a missing text passes
  // true.
  static String In(std::string_view category, Key key, bool noIfNotFind = false);
};

/// A field that holds a term and reads as its text, which is absent when there is none. A scene file gives the term.
struct LString {
  LString() = default;
  // Needed beside the String constructor: C++ applies at most one user-defined conversion
  // implicitly, so a literal could not otherwise initialize a field with "=". Nothing is looked up
  // here, so a field may be built before its text is available.
  LString(const char* term) : mTerm(term) {}
  LString(String term) : mTerm(std::move(term)) {}

  String ToString() const;
  // Lets the field be used where a String is expected. Each conversion looks the term up again,
  // while a String taken from it keeps the text of that moment.
  operator String() const { return ToString(); }

  // The term, not the text. The reflection code and ReadTerm also use this name as a string, so
  // they must change with it.
  String mTerm;
};

}  // namespace tarvil::inline core
