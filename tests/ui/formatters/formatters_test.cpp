/*
 * Checks the text that the formatters make of durations, terms and numbers. Terms are defined by
 * the tests themselves, and the language is set wherever the expected text depends on it. Several
 * formatters build a term's name from their input and then look it up, so a missing term shows as
 * its own name.
 */
#include <gtest/gtest.h>

#include "core/localization/localization.h"
#include "engine/assets/terms.h"
#include "engine/base/core/errors.h"
#include "support/world_test.h"
#include "ui/formatters/text_processors.h"
#include "ui/formatters/time_formats.h"

namespace tarvil::ui {
namespace {

using Formatters = WorldTest;

TEST_F(Formatters, WriteDurations) {
  Terms::SetLanguage("English");
  using Formater = TimeSpanToStringFormater;
  EXPECT_EQ(Formater::GetLocalizedTimeStringCut(45), "45 s");
  EXPECT_EQ(Formater::GetLocalizedTimeStringCut(125), "02 min. 05 s");
  // The two largest units are kept: 3725 is 1 h, 2 min and 5 s, and the seconds are dropped. The
  // space after the last unit is part of the result.
  EXPECT_EQ(Formater::GetLocalizedTimeStringCut(3725), "01 h. 02 min. ");
  EXPECT_EQ(Formater::GetLocalizedTimeStringCut(90061), "01 d. 01 h. ");
  // Hours run on past 24 here instead of turning into days.
  EXPECT_EQ(Formater::GetLocalizedTimeString(90000), "25:00:00");
  EXPECT_EQ(Formater::CreateTimeStringFromTimeSpan(TimeSpan::FromSeconds(86400 + 303)), "1:5:3");
}

TEST_F(Formatters, TranslateKeysAndFallBackOnTheTerm) {
  // Both languages get the same text, so the result does not depend on the current one.
  Terms::Define("Test/rifle_x1", {"$n of $m", "$n of $m"});
  Terms::Define("Common/blank", {"", ""});
  TextProcessorLocalize processor;
  processor.format = "Test/{0}";

  // The dash in the key becomes an underscore, which finds Test/rifle_x1. The arguments are read
  // as pairs of mark and value; $m has no value, so it stays in the text.
  EXPECT_EQ(processor.Localize(LocalizePack{"rifle-x1", {"$n", "3", "$m"}}), "3 of $m");
  EXPECT_EQ(processor.Localize(String("no-such")), "Test/no_such");
  EXPECT_EQ(Localization::GetCommon("blank"), "Common/blank");
  EXPECT_EQ(Localization::GetRankByIndex(100), "Ranks/rank_100");
  // Unlike the lookups above, this one answers null for a missing label and not the term.
  EXPECT_TRUE(Localization::GetShopGetSavedLabelText("missing").IsNull());
}

TEST_F(Formatters, WriteNumbersAndReplaceInOrder) {
  Terms::Define("Test/rank_07", {"Corporal", "Капрал"});
  Terms::SetLanguage("English");

  TextProcessorFormat grouped;
  grouped.format = "#,0";
  EXPECT_EQ(grouped.FormatInt(1234567), "1 234 567");
  EXPECT_EQ(grouped.FormatLong(-12500), "-12 500");

  const auto rankNames = MakeRef<TextProcessorLocalize>();
  rankNames->format = "Test/rank_{0}";
  TextProcessorLocalizeInt rank;
  rank.format = "00";
  rank.localize = rankNames;
  // 7 becomes "07" through the format "00", then Test/rank_07 through the inner processor, and
  // that term's English text is the result.
  EXPECT_EQ(rank.Localize(7), "Corporal");
  EXPECT_EQ(rank.Localize(8), "Test/rank_08");

  StringFormatAsset wrapped;
  wrapped.format = "[{0}]";
  EXPECT_EQ(wrapped.Format("ok"), "[ok]");

  // Each pair sees what the pairs before it made.
  StringReplaceBlock block;
  block.replaces = {{"cat", "dog"}, {"dog", "wolf"}, {"x", "y"}};
  // "cat and dog" first becomes "dog and dog", and the second pair then turns both into "wolf".
  EXPECT_EQ(block.Replace("cat and dog"), "wolf and wolf");
  // Null stays null and does not turn into an empty text.
  EXPECT_TRUE(block.Replace(String()).IsNull());
  block.replaces.Add({"", "?"});
  EXPECT_THROW(block.Replace("cat"), FormatError);

  const ConvertDateTimeToString date;
  EXPECT_EQ(date.Convert(std::nullopt), "...");
}

}  // namespace
}  // namespace tarvil::ui
