#pragma once

#include "core/frame/action_thread_safe.h"
#include "engine/async/task.h"
#include "network/records/player/account.h"
#include "shop_tools/shop/shop_tab_base.h"

namespace tarvil::shop_tools {

/// Between the shop and the rewarded-video provider, whose answer may come on any thread.
class RewardedVideoAdsController : public Component {
 public:
  /// While it exists.
  bool AdsIsReady() const { return true; }
  /// Starts a video when one is ready.
  bool ShowVideo();

  // What the provider calls.
  void onRewardedVideoLoaded(bool isPrecache);
  void onRewardedVideoFailedToLoad();
  void onRewardedVideoShown();
  void onRewardedVideoClosed(bool finished) { OnAdsShowCompleted.Invoke(finished); }
  void onRewardedVideoFinished(double amount, const String& name);

  /// Whether the video ran to its end; heard on the main thread, in the next frame.
  ActionThreadSafe<bool> OnAdsShowCompleted;

 private:
  void OnStart() override;
};

/// Tells the player what a purchase brought.
class WindowBuyCompleteResult : public Component {
 public:
  void ShowResultWindow(int32_t count, bool isGold, Callback<> OnEnd = {});
  void SetIsGift(bool isGift) { _isGift = isGift; }

  Handle<ui::ModalQuestionWindow> modalQuestionWindow;
  /// Terms of formats: {0} is the amount, {1} the currency's icon.
  String windowPriceText;
  String windowGiftPriceText;
  String goldTMPSpriteString;
  String gemTMPSpriteString;

 private:
  bool _isGift = false;
};

/// A pack that a video pays for. Its play button shows while the player has views left.
class ShopScrollerItemAds : public ShopScrollerItemBase {
 public:
  void SetInfoAds(Ref<network::ShopData> pack, bool isGold, Handle<RewardedVideoAdsController> controller);
  void UpdateUI();
  void UpdateAdsViewRemained(int32_t count);

  Handle<ShopPrice> shopPrice;
  Handle<SceneObject> rootPlayAdsButton;
  Handle<Text> viewLabel;
  /// The term of a format: {0} is the number of views left.
  String viewsLocalization;
  SignalBool OnIsReady;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnAccountInfoUpdate(const Ref<AccountInfo>& account);
  void OnUpdateEverSeconds();

  Handle<RewardedVideoAdsController> ads;
  Subscriptions enabledSubscriptions;
  float untilReadinessCheck = 0;
};

/// Lists the packs of a list that a video pays for, and credits one when its video has been watched.
class ShopAdsItemHandler : public Component {
 public:
  void AddAds(const List<Ref<network::ShopData>>& packs, bool isGold);
  void OnPressItem(Handle<ShopScrollerItemBase> card);
  void OnAdsShowCompleted(bool finished);
  void ShowWindowComplete();

  Handle<ui::WaitIndicator> waitIndicator;
  Handle<SceneObject> rootScroller;
  Handle<ShopScrollerItemAds> itemTemplateAds;
  Handle<RewardedVideoAdsController> ads;
  ShopEnableContentType contentType = ShopEnableContentType::Cash;
  Handle<WindowBuyCompleteResult> windowBuyCompleteResult;
  Ref<network::ShopData> currentData;
  /// Where the cards take their pictures; set by the tab that lists them.
  Handle<ImagesCollection> imagesShop;

 private:
  Task<> AdsShowCompletedAsync(bool finished);
  bool IsGold() const { return contentType == ShopEnableContentType::Cash; }
};

}  // namespace tarvil::shop_tools
