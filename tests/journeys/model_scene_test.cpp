/*
 * Walks through the model scene's rifles, armours and poses, expecting no logged errors.
 */
#include <gmock/gmock.h>

#include "journeys/journey.h"
#include "support/log_capture.h"

namespace tarvil {
namespace {

TEST_F(Journey, AFirstStartDownloadsAndShowsEveryModel) {
  // Capturing starts before the launch, so startup errors count too.
  const LogCapture log;
  Launch({.scene = "ModelTest"});
  player->Wait("RiflesReady");
  player->Tap("Armours");
  player->Wait("ArmoursReady");
  player->Tap("Poses");
  player->Tap("Die");
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tarvil
