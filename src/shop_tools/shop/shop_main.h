#pragma once

#include <optional>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "shop_tools/shop/shop_content.h"
#include "shop_tools/shop/shop_tab_base.h"
#include "ui/scenes/preload_scene_base.h"

namespace tarvil::shop_tools {

/// The root of the shop. It offers the kinds that its opener asked for, opens the tab asked for first, and has every
/// tab build its cards.
class ShopMain : public ui::PreloadSceneBase {
 public:
  // The request of the next opening, written by `ShowShopUI`.
  /// Absent for everything.
  static inline std::optional<ShopEnableContentType> shopEnableContentTypes;
  static inline std::optional<ShopEnableContentType> focusTabAfterEnable;
  /// Empty unless this opening is a gift.
  static inline String giftPlayerUUID;

  /// The shop that is loaded, if any.
  static Handle<ShopMain> Current() { return current; }

  void OnEnterPreloadScene() override { Open(); }
  void OnExitPreloadScene() override;
  /// The steps of an opening; also for a second request while the shop has the focus.
  void Open();

  Handle<ui::WaitIndicator> waitIndicator;
  Handle<ui::TabGroup> tabGroup;
  List<Handle<ShopTabBase>> tabs;
  List<Handle<ShopEnableContentTypeComponent>> itemsTabs;
  SignalBool OnEnableGift;
  SignalString OnGiftPlayerUUID;
  Handle<ImagesCollection> shopImages;

 private:
  void AfterCreate() override { current = this; }
  void SetShowContentType();
  void SwitchToGiftMode();
  Task<> InitScene();

  static inline Handle<ShopMain> current;
  CancellationSource latestOpening;
};

}  // namespace tarvil::shop_tools
