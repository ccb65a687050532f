#pragma once

#include "inventory/screens/strip/inventory_scrollers.h"

namespace tarvil::inventory {

/// A badge on the strip entry of an item, or of a component of the equipped item, whose upgrade waits to be installed.
/// It follows pushes from the server, not the clock.
class InventoryIndicatorUpdateIsReady : public Component {
 public:
  void UpdateIndicator();
  static bool CheckRifle(const String& name);
  static bool CheckArmor(const String& name);

  StripEntry infinityPanelItem;
  Handle<SceneObject> content;

 private:
  void OnEnable() override;
  /// The entry has its name by now.
  void OnStart() override { UpdateIndicator(); }
  void OnDisable() override { subscriptions.Clear(); }

  Subscriptions subscriptions;
};

}  // namespace tarvil::inventory
