#pragma once

#include <optional>

#include "inventory/viewer/shared_view_model.h"
#include "ui/windows/wait_indicator.h"

namespace tarvil::inventory {

/// Previews items on the shared character: another camouflage in place, another item behind a slide out and in.
class InventoryAnimationSetModel : public Component {
 public:
  /// A rifle or an armour, in a camouflage. Unless both names are there, that part of the outfit stays.
  struct Look {
    String model;
    String camouflage;
  };

  /// `isLeftItem` is the side to slide to. Without it, another item is not shown: he goes back to what is equipped.
  Task<> UpdateModelToCharacter(Look gun, Look armor, std::optional<bool> isLeftItem);
  Task<> ReturnToServerModel() { return Viewer()->SetCurrentUserModel(false); }

  Handle<ui::WaitIndicator> waitIndicator;
  Handle<SharedModelViewPoint> sharedModelViewPoint;

 private:
  Handle<ViewerCharacterModel> Viewer() const { return sharedModelViewPoint->GetViewerCharacterModel(); }
  Task<> UpdateGun(Look gun);
  Task<> UpdateArmor(Look armor);

  CancellationSource updateModelToCharacterCancellationToken;
};

}  // namespace tarvil::inventory
