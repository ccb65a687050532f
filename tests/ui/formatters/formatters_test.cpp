#include <gtest/gtest.h>

#include "core/localization/localization.h"
#include "engine/assets/terms.h"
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
  EXPECT_EQ(Formater::GetLocalizedTimeStringCut(3725), "01 h. 02 min. ");
  EXPECT_EQ(Formater::GetLocalizedTimeStringCut(90061), "01 d. 01 h. ");
  EXPECT_EQ(Formater::GetLocalizedTimeString(90000), "25:00:00");
  EXPECT_EQ(Formater::CreateTimeStringFromTimeSpan(TimeSpan::FromSeconds(86400 + 303)), "1:5:3");
}

TEST_F(Formatters, TranslateKeysAndFallBackOnTheTerm) {
  Terms::Define("Test/rifle_x1", {"$n of $m", "$n of $m"});
  Terms::Define("Common/blank", {"", ""});
  TextProcessorLocalize processor;
  processor.format = "Test/{0}";

  EXPECT_EQ(processor.Localize(LocalizePack{"rifle-x1", {"$n", "3", "$m"}}), "3 of $m");
  EXPECT_EQ(processor.Localize(String("no-such")), "Test/no_such");
  EXPECT_EQ(Localization::GetCommon("blank"), "Common/blank");
  EXPECT_EQ(Localization::GetRankByIndex(100), "Ranks/rank_100");
  EXPECT_TRUE(Localization::GetShopGetSavedLabelText("missing").IsNull());
}

}  // namespace
}  // namespace tarvil::ui
