#include <gmock/gmock.h>

#include "journeys/journey.h"

namespace tarvil {
namespace {

using testing::Contains;

TEST_F(Journey, EveryWindowOfTheGalleryOpensAndGivesTheScreenBack) {
  LaunchScene("WidgetGallery");
  for (const char* control : {"Ask", "Right", "Center", "Grow", "Done", "Slide", "Sliding/Frame/Close", "FadeIn",
                              "Fading/Frame/Close", "Wait", "ListsTab", "Down"}) {
    player->Tap(control);
  }
  EXPECT_THAT(player->Texts(), Contains("13"));
}

}  // namespace
}  // namespace tarvil
