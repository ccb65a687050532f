/*
 * Runs the packs that are paid for by watching a video, from the card to the reward. A press on a
 * card makes ShopAdsItemHandler keep the pack in `currentData` and start a video through
 * RewardedVideoAdsController. The outcome returns through `OnAdsShowCompleted`: a video watched to
 * its end leads to a purchase request, and a request without error leads to the result window. The
 * cards look after themselves meanwhile, following account updates for the views left and checking
 * twice a second whether a video is ready.
 */
#include "shop_tools/shop/shop_ads.h"

#include "core/analytics/analytics_service.h"
#include "core/common/extensions.h"
#include "core/game_state/game_info.h"
#include "core/game_state/update_events_from_server.h"
#include "core/localization/localization.h"
#include "engine/async/time.h"
#include "engine/base/core/log.h"
#include "engine/base/text/format.h"
#include "engine/platform/outside/rewarded_video.h"
#include "engine/reflect/reflect.h"
#include "network/protocol/shop_api.h"
#include "network/stats/typed_client_stats.h"

namespace tarvil::shop_tools {

TARVIL_REFLECT(RewardedVideoAdsController, Component) {
  TARVIL_METHODS(ShowVideo, onRewardedVideoLoaded, onRewardedVideoFailedToLoad, onRewardedVideoShown,
                 onRewardedVideoClosed);
}

TARVIL_REFLECT(WindowBuyCompleteResult, Component) {
  TARVIL_FIELDS(modalQuestionWindow, windowPriceText, windowGiftPriceText, goldTMPSpriteString, gemTMPSpriteString);
  TARVIL_METHODS(SetIsGift);
}

TARVIL_RECORD(ShopScrollerItemAds, ShopScrollerItemBase, shopPrice, rootPlayAdsButton, viewLabel, viewsLocalization,
              OnIsReady)

TARVIL_RECORD(ShopAdsItemHandler, Component, waitIndicator, rootScroller, itemTemplateAds, ads, contentType,
              windowBuyCompleteResult)

namespace {

// Counted down in unscaled time, so a slowed or paused game does not hold up the check.
constexpr float kReadinessEvery = 0.5f;
constexpr float kLongestWaitForVideo = 1;

}  // namespace

void RewardedVideoAdsController::OnStart() { Log::Info("Start RewardedVideoAdsController"); }

// The result says only whether a video was started. How it ended comes later, through
// `OnAdsShowCompleted`.
bool RewardedVideoAdsController::ShowVideo() {
  Log::Info("Try Show video");
  if (!AdsIsReady()) {
    Log::Info("Video is not loaded");
    return false;
  }
  Log::Info("Show video");
  onRewardedVideoShown();
  // The local provider answers on the main thread, from its overlay.
  RewardedVideo::Get().Play([controller = Handle<RewardedVideoAdsController>(this)](bool finished) {
    // The controller may be destroyed while the video plays, so the callback holds a handle and
    // drops the answer when nothing is left to take it.
    if (controller) controller->onRewardedVideoClosed(finished);
  });
  return true;
}

void RewardedVideoAdsController::onRewardedVideoLoaded(bool /*isPrecache*/) { Log::Info("Video loaded"); }

void RewardedVideoAdsController::onRewardedVideoFailedToLoad() { Log::Warning("Video failed to load"); }

void RewardedVideoAdsController::onRewardedVideoShown() { Log::Info("Video shown"); }

// Only logs the amount and credits nothing; the purchase starts from onRewardedVideoClosed.
void RewardedVideoAdsController::onRewardedVideoFinished(double amount, const String& name) {
  Log::Info("Reward: {} {}", amount, name);
}

// Sets every handler of the dialog anew, so none from an earlier use can fire: the side buttons
// get none, while the centre button and closing both run `OnEnd`. The gift flag changes only the
// wording. With a count of 50 and a text of "You got {0} {1}", the player reads "You got 50" and
// then the icon.
void WindowBuyCompleteResult::ShowResultWindow(int32_t count, bool isGold, Callback<> OnEnd) {
  const String& icon = isGold ? goldTMPSpriteString : gemTMPSpriteString;
  const String format = Localization::Get(_isGift ? windowGiftPriceText : windowPriceText);
  auto& dialog = *modalQuestionWindow;
  dialog.OnPressLeft = nullptr;
  dialog.OnPressRight = nullptr;
  dialog.OnPressClose = OnEnd;
  dialog.OnPressCenter = OnEnd;
  dialog.Show(Format(format, count, icon), ui::WindowButton::Ok);
}

void ShopScrollerItemAds::SetInfoAds(Ref<network::ShopData> pack, bool isGold,
                                     Handle<RewardedVideoAdsController> controller) {
  ads = std::move(controller);
  ShopData = std::move(pack);
  Id = ShopData->id;
  // Comes after `ShopData` is set, because the UpdateUI inside it shows nothing without a pack.
  OnAccountInfoUpdate(GameInfo::Get().AccountInfo);
  shopPrice->SetCount(ShopData->amount);
  isGold ? shopPrice->SetIsGold() : shopPrice->SetIsCristal();
  // A check made before `ads` was set raised nothing, so readiness is reported now and not at the
  // next half second.
  OnUpdateEverSeconds();
}

void ShopScrollerItemAds::OnEnable() {
  untilReadinessCheck = kReadinessEvery;
  OnUpdateEverSeconds();
  enabledSubscriptions +=
      UpdateEventsFromServer::Get().OnAccountInfoUpdate.Subscribe(this, &ShopScrollerItemAds::OnAccountInfoUpdate);
  // Updates that came while the card was disabled went unheard, so the present account is read
  // once.
  OnAccountInfoUpdate(GameInfo::Get().AccountInfo);
}

void ShopScrollerItemAds::OnDisable() { enabledSubscriptions.Clear(); }

void ShopScrollerItemAds::OnUpdate() {
  // With frames of 0.2 s the countdown from 0.5 goes to 0.3, 0.1 and -0.1, so the third frame
  // checks. The overshoot is dropped: the pause is at least half a second, not exactly that.
  untilReadinessCheck -= Time::UnscaledDelta();
  if (untilReadinessCheck > 0) return;
  untilReadinessCheck = kReadinessEvery;
  OnUpdateEverSeconds();
}

void ShopScrollerItemAds::OnAccountInfoUpdate(const Ref<AccountInfo>& account) {
  UpdateUI();
  // The pack's texts are refreshed even without an account; the button and the counter then keep
  // their last state.
  if (!account) return;
  // Missing stats count as no views left, which hides the play button.
  const int32_t views = account->stats ? account->stats->Get(TypedClientStats::adsViewRemained, 0) : 0;
  if (rootPlayAdsButton) rootPlayAdsButton->SetActive(views > 0);
  UpdateAdsViewRemained(views);
}

void ShopScrollerItemAds::UpdateUI() {
  if (ShopData) ShowPackTexts(ShopData);
}

void ShopScrollerItemAds::UpdateAdsViewRemained(int32_t count) {
  if (!viewLabel) return;
  // The pattern is a localized text and may fail to format at run time. Catching that here costs
  // this label alone, and the rest of the card still updates.
  try {
    viewLabel->SetText(Format(Localization::Get(viewsLocalization), count));
  } catch (const std::exception& error) {
    Log::Warning("The views cannot be shown: {}", error.what());
  }
}

void ShopScrollerItemAds::OnUpdateEverSeconds() {
  if (ads) OnIsReady.Invoke(ads->AdsIsReady());
}

void ShopAdsItemHandler::AddAds(const List<Ref<network::ShopData>>& packs, bool isGold) {
  if (!itemTemplateAds) return;
  for (const Ref<network::ShopData>& pack : packs) {
    // A mixed list may be passed whole: empty entries and packs that no video pays for are passed
    // over.
    if (!pack || !pack->price || !pack->price->ads) continue;
    const auto card = Extensions::CreateInstance(itemTemplateAds, rootScroller);
    card->sceneObject->name = pack->imgName;
    card->imageShopItems = imagesShop;
    // `isGold` picks only the currency shown on the card. The purchase request goes by
    // `contentType`, so the two have to agree.
    card->SetInfoAds(pack, isGold, ads);
    card->OnPressItem = {this, &ShopAdsItemHandler::OnPressItem};
  }
}

void ShopAdsItemHandler::OnPressItem(Handle<ShopScrollerItemBase> card) {
  const Handle<ShopScrollerItemAds> video = card.As<ShopScrollerItemAds>();
  if (!video) return;
  currentData = video->ShopData;
  // Set before the video starts, so that its answer finds this handler.
  ads->OnAdsShowCompleted.SetAction({this, &ShopAdsItemHandler::OnAdsShowCompleted});
  if (!ads->ShowVideo()) return;
  if (waitIndicator) waitIndicator->Show(0, kLongestWaitForVideo, true);
  Analytics().SendParamEvent("start_show_ads_video", "name_item", currentData->imgName);
}

void ShopAdsItemHandler::OnAdsShowCompleted(bool finished) { AdsShowCompletedAsync(finished); }

Task<> ShopAdsItemHandler::AdsShowCompletedAsync(bool finished) {
  // Stands before the early returns, so the indicator also goes away after a video that was broken
  // off.
  if (waitIndicator) waitIndicator->Hide();
  if (finished) Analytics().SendStringEvent("complete_show_ads_video");
  if (!finished || !currentData) co_return;
  // Another card may be pressed during the wait below; the local copy lets the closing event name
  // the pack that was requested.
  const Ref<network::ShopData> pack = currentData;
  ShopSendParam param;
  param.id = pack->id;
  const bool failed =
      IsGold() ? (co_await Network().SendWithBlockingAsync(ClientApi::shop::shop_gold_buy, param)).HasError()
               : (co_await Network().SendWithBlockingAsync(ClientApi::shop::shop_buy_crystals, param)).HasError();
  if (failed) co_return;
  ShowWindowComplete();
  Analytics().SendParamEvent("ads_video_rewards", "name_item", pack->imgName);
}

void ShopAdsItemHandler::ShowWindowComplete() {
  if (windowBuyCompleteResult && currentData) windowBuyCompleteResult->ShowResultWindow(currentData->amount, IsGold());
}

}  // namespace tarvil::shop_tools
