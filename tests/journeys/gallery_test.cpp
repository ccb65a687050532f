/*
 * Compares the gallery's texts before and after a second launch, to show that the language chosen
 * in the first is kept.
 */
#include "journeys/journey.h"

namespace tarvil {
namespace {

TEST_F(Journey, TheLanguageChosenInTheGalleryHoldsInTheNextRun) {
  LaunchScene("Gallery");
  player->Tap("Extras/English");
  const auto english = player->Texts();
  player->Tap("Extras/Russian");
  const auto russian = player->Texts();
  EXPECT_NE(russian, english);

  LaunchScene("Gallery");
  player->Wait("Extras/Russian");
  EXPECT_EQ(player->Texts(), russian);
}

}  // namespace
}  // namespace tarvil
