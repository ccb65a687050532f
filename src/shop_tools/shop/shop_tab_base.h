#pragma once

#include <optional>

#include "core/images/images_collection.h"
#include "core/sound/sfx_service.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "network/records/common.h"
#include "network/records/metagame/shop.h"
#include "shop_tools/shop/shop_content.h"
#include "ui/formatters/text_processors.h"
#include "ui/images/image_downloaded.h"
#include "ui/windows/modal_question_window.h"
#include "ui/windows/wait_indicator.h"

namespace tarvil::shop_tools {

/// A pack's saving, shown only where the terms have one for it.
class ShopSavingLabel : public Component {
 public:
  void UpdateLabelIfFindLocalization(const String& packName);

  Handle<Text> label;
};

/// A price, or an amount of gold or crystals, with the icon of its currency.
class ShopPrice : public Component {
 public:
  void SetCount(int32_t count);
  void SetIsCristal();
  void SetIsGold();

  Handle<Text> countPrice;
  Handle<SceneObject> crystalRootIcon;
  Handle<SceneObject> goldRootIcon;
};

/// The base of the shop's cards.
class ShopScrollerItemBase : public Component {
 public:
  void OnPress();
  void UpdateSavedLabel(const String& packName);
  /// The header, the description and the picture of a pack, by its `imgName`.
  void ShowPackTexts(const Ref<ShopData>& pack);

  Callback<Handle<ShopScrollerItemBase>> OnPressItem;
  // Any of these may be unset.
  Handle<Text> headerText;
  Handle<Text> descriptionText;
  Handle<ShopSavingLabel> shopSavingLabel;
  Ref<ui::TextProcessorLocalize> headerTextLocalize;
  Handle<ui::ImageDownloaded> imageItem;
  int32_t Id = 0;
  String bonusName;
  Ref<ShopData> ShopData;
  Handle<ImagesCollection> imageShopItems;
};

/// The base of the shop's tabs. The scene sets the pictures, the ads flag and the gift receiver before it builds.
class ShopTabBase : public Component {
 public:
  virtual void RemoveOldItems();
  virtual void MakeItems() {}
  virtual void OnPressItem(Handle<ShopScrollerItemBase> /*card*/) {}

  void UpdateAdsIsEnable(std::optional<ShopEnableContentType> filter);
  void SetGiftPlayerUuid(const String& uuid) { giftPlayerUuid = uuid; }
  /// Absent unless this opening is a gift.
  Ref<UserUuidData> GetUserUuidData() const;
  /// Fewer than four cards stand in the middle.
  void UpdateAnchor(int count);
  void SetContentAnchorToLeft() { SetContentAnchor(0); }
  void SetContentAnchorToCenter() { SetContentAnchor(0.5f); }
  void BuySuccess();

  Handle<SceneObject> rootScroller;
  Handle<ui::WaitIndicator> waitIndicator;
  Handle<ui::ModalQuestionWindow> modalQuestionWindow;
  Handle<RectTransform> contentRoot;
  Handle<ImagesCollection> imagesShop;
  /// May be unset.
  Handle<SfxPlaySoundOneShot> playSoundBuySuccess;
  String giftPlayerUuid;
  bool isEnableAds = true;

 private:
  void SetContentAnchor(float x);
};

}  // namespace tarvil::shop_tools
