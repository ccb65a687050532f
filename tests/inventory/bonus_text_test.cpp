/*
 * Measures the bonus text that the stats panel writes for an armour add-on, rather than comparing
 * characters. Extent() shapes a string at one font size, flows it into a width and returns the
 * space it takes. The test sets a language, lets the panel build its text and compares the extents
 * of that text with those of the expected bonuses.
 */
#include <gmock/gmock.h>

#include "engine/assets/terms.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_layout.h"
#include "inventory/screens/stats/inventory_stats_ui.h"
#include "network/records/items/catalogue.h"
#include "support/world_test.h"

namespace tarvil::inventory {
namespace {

using BonusText = WorldTest;

constexpr float kSize = 17;

Vector2 Extent(std::string_view text, float width) {
  TextLayout layout;
  layout.Shape(text, {.size = kSize});
  layout.Flow(kSize, width);
  return layout.Extent();
}

TEST_F(BonusText, SaysThatABonusCountsInBattleAndARowTooLongForItsBoxWrapsBetweenTwoBonuses) {
  constexpr float kNarrowBox = 280;
  constexpr float kWideBox = 2000;
  const struct {
    const char* language;
    const char* first;
    const char* second;
  } cases[] = {
      {"English", "• Head armour +30 in battle", "• Stealth +100 in battle"},
      {"Russian", "• Защита головы +30 в бою", "• Маскировка +100 в бою"},
  };
  const auto stats = Spawn<InventoryTextStats>("Bonuses");
  stats->textDescription = Spawn<Text>("Text");
  const auto padding = MakeRef<ArmorAddonData>();
  padding->head_armor = 30;
  padding->camo = 100;
  for (const auto& [language, first, second] : cases) {
    SCOPED_TRACE(language);
    Terms::SetLanguage(language);
    stats->SetLocalizeStatsText(Unwrapped(padding));
    const std::string shown = stats->textDescription->GetText().str();

    // The wide box keeps all on one row, so row.y is one line's height and serves as the unit for
    // the wrapped text below.
    const Vector2 row = Extent(shown, kWideBox);
    EXPECT_NEAR(row.x, Extent(std::string(first) + " " + second, kWideBox).x, 0.5f) << shown;
    // At 280 the two bonuses do not fit side by side, so the height doubles. The width must then
    // equal the longer bonus, which fails if a line breaks inside one.
    const Vector2 wrapped = Extent(shown, kNarrowBox);
    EXPECT_NEAR(wrapped.y, 2 * row.y, 0.5f) << "one bonus a line";
    EXPECT_NEAR(wrapped.x, std::max(Extent(first, kWideBox).x, Extent(second, kWideBox).x), 0.5f)
        << "the longer bonus, whole";
  }
}

}  // namespace
}  // namespace tarvil::inventory
