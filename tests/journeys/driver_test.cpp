#include "engine/ui/input/input_system.h"
#include "journeys/journey.h"
#include "ui/gallery/widget_gallery.h"

namespace tarvil {
namespace {

using DriverJourney = Journey;

TEST_F(DriverJourney, APressThatTheWaitsLayerCameOverIsMadeAgainOnceTheLayerHasGone) {
  LaunchScene("WidgetGallery");
  const auto gallery = World::Current().FindComponent<ui::WidgetGallery>();
  int presses = 0;
  // The first press brings up the layer that holds the screen during a request, as a reply that came meanwhile may.
  const auto onPress = InputSystem::Get().pointerPressed.Subscribe([&](const PointerEvent&) {
    if (presses++ == 0) gallery->ShowWait();
  });
  player->Tap("Ask");
  EXPECT_TRUE(gallery->dialog->IsShow()) << "the tap reached the button";
  EXPECT_EQ(presses, 2);
  EXPECT_FALSE(gallery->waitIndicator->sceneObject->IsActiveSelf()) << "the second press waited for the layer to go";
}

}  // namespace
}  // namespace tarvil
