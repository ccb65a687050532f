#pragma once

#include <cmath>
#include <cstdlib>

#include <gmock/gmock.h>

#include "core/frame/frame_callback_hub.h"
#include "engine/base/data/json.h"
#include "engine/base/math/math.h"
#include "engine/base/text/text.h"
#include "engine/ui/input/probe.h"
#include "engine/ui/text/text.h"
#include "inventory/model/equipment.h"
#include "inventory/screens/shell/showroom_props.h"
#include "inventory/screens/upgrades/smart_window_items.h"
#include "inventory/viewer/shared_view_model.h"
#include "journeys/journey.h"

namespace tarvil::inventory {

using drive::Driver;

/// Adds up how far a model turns about its vertical axis, frame by frame, so that a whole turn does not pass for none.
/// How far a drag turns the soldier depends on the frame times, which a loaded machine stretches.
class TurnWatch : public Tracked {
 public:
  explicit TurnWatch(Handle<SceneObject> model) : model(std::move(model)), lastYaw(Yaw()) {
    FrameCallbackHub::AddListener({this, &TurnWatch::OnFrame});
  }
  ~TurnWatch() override { FrameCallbackHub::RemoveListener({this, &TurnWatch::OnFrame}); }

  /// Degrees, positive to his right.
  float Turned() const { return turned; }

 private:
  float Yaw() const {
    const Vector3 forward = model->Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
  }
  void OnFrame() {
    const float yaw = Yaw();
    turned += DeltaAngle(lastYaw, yaw);
    lastYaw = yaw;
  }

  Handle<SceneObject> model;
  float lastYaw;
  float turned = 0;
};

/// A journey that can find its way in the inventory, and tell what the character wears.
class InventoryJourney : public Journey {
 protected:
  void Open() {
    player->Tap("Left/Inventory");
    player->Wait("Entries/svk");
  }

  /// The main menu of a second run, against a server that has been restarted too.
  void Restart() {
    Quit();
    Server().Restart();
    Launch();
    WaitForMenu();
  }

  /// Presses an entry of the strip, and waits until the panel names it.
  void Focus(const std::string& entry, std::string_view name) {
    player->Tap("Entries/" + entry);
    WaitForLabel("ItemName", name);
  }

  void WaitForLabel(std::string_view object, std::string_view text) {
    player->WaitUntil([&] { return Driver::Sees(object) && tarvil::Contains(TextOf(object), text); },
                      fmt::format("\"{}\" in {}", text, object));
  }

  static ViewerCharacterModel& Viewer() { return *SharedViewModel::Instance()->GetViewerCharacterModel(); }

  /// Whether the light of the inventory's room has come round to those angles.
  static bool RoomLightFaces(Vector3 eulerAngles) {
    const auto light = probe::FindObjects("Stage/StageCamera/Light").Find([](const Handle<SceneObject>& object) {
      return static_cast<bool>(object->GetComponent<InventoryCameraAnimator>());
    });
    return light && std::abs(glm::dot(light->GetRotation(), FromEuler(eulerAngles))) > 0.9999f;
  }

  /// Whether the character has that piece on, and is seen.
  static bool Wears(std::string_view piece) {
    const auto object = Viewer().rootModel->FindInTree(piece);
    return object && object->IsActiveInHierarchy() && Viewer().cameraModel->IsActiveSelf();
  }
  void WaitUntilWorn(std::string_view piece) {
    player->WaitUntil([&] { return Wears(piece); }, piece);
  }

  /// The picture on a piece that has a camouflage.
  static String PatternOn(std::string_view piece) {
    const auto object = Viewer().rootModel->FindInTree(piece);
    const auto material = object ? object->GetComponent<Renderer>()->material : nullptr;
    return material && material->texture ? material->texture->name : String();
  }
  void WaitForPattern(std::string_view piece, std::string_view pattern) {
    player->WaitUntil([&] { return PatternOn(piece) == pattern; }, fmt::format("{} on {}", pattern, piece));
  }

  void WaitForRifle(std::string_view name) {
    player->WaitUntil(
        [&] {
          const auto soldier = Viewer().LoadedModel;
          return soldier && soldier->currentGun && soldier->currentGun->nameModel == name && Wears("Furniture");
        },
        name);
  }

  bool IsOn(std::string_view setting) { return player->Wait(setting)->GetComponent<ToggleSmartWindowItem>()->IsOn(); }

  /// Checks that every text is translated, and keeps a picture when TARVIL_SHOTS names a folder.
  void Look(const std::string& name) {
    if (const char* folder = std::getenv("TARVIL_SHOTS")) {
      player->Sleep(0.7);
      Driver::Shot(Path(folder) / (name + ".png"));
    }
    EXPECT_THAT(Driver::Texts(), testing::Each(testing::Not(testing::ContainsRegex("[A-Za-z]/[A-Za-z]")))) << name;
  }
};

}  // namespace tarvil::inventory
