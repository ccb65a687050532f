#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/core/event.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "network/records/player/account.h"

namespace tarvil::inventory {

/// The icon of one thing on the equipped rifle or armour that battles use up, shown while it has battles left.
class MainMenuInventoryInfoItem : public Component {
 public:
  enum class Type : int32_t { RifleAddon, RifleCamo, ArmorAddon, ArmorCamo };

  void OnAccountInfoUpdate(const Ref<AccountInfo>& account);
  void ShowItem();
  /// Also stops a picture that is still loading from showing it.
  void HideItem();
  void HideAll();

  Type type = Type::RifleAddon;
  Handle<Text> labelCount;
  Handle<Image> image;
  Callback<> OnEnabled;

 private:
  Task<> SetGunAddonImage();
  Task<> SetArmorAddonImage();
  Task<> SetGunCamouflageImage();
  Task<> SetArmorCamouflageImage();
  template <class Kind>
  Task<> SetAddonImage();
  template <class Kind>
  Task<> SetCamouflageImage();
  void SetRemainUses(int32_t count);
  void ShowWith(const Ref<Sprite>& sprite);

  CancellationSource latestImage;
};

/// The main menu's row of those icons.
class MainMenuInventoryInfo : public Component {
 public:
  List<Handle<MainMenuInventoryInfoItem>> items;
  /// Off while the row is rebuilt.
  Handle<Component> horizontalLayoutGroup;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnAccountInfoUpdate(const Ref<AccountInfo>& account);
  void OnEnabled() { horizontalLayoutGroup->SetEnabled(true); }

  Subscriptions subscriptions;
};

}  // namespace tarvil::inventory
