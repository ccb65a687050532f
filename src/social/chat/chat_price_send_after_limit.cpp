/*
 * Switches the chat's send controls between free and paid. On each enabling it starts loading the
 * price from the server constants and, without awaiting that, shows the free count, which then
 * follows the account updates until the component is disabled.
 */
#include "social/chat/chat_price_send_after_limit.h"

#include "core/game_state/game_info.h"
#include "core/game_state/update_events_from_server.h"
#include "core/server_data/preload_server_constants_service.h"
#include "core/services/services.h"
#include "engine/base/text/format.h"
#include "network/stats/stats_names.h"
#include "social/model/own_player.h"

namespace tarvil::social {

TARVIL_RECORD(ChatPriceSendAfterLimit, Component, chatNetwork, priceLabel, countFreeMessages, rootCountFreeMessage,
              buttonNormal, buttonMessageByCrystal)

void ChatPriceSendAfterLimit::OnCreate() {
  if (priceLabel) priceLabel->SetText("?");
}

void ChatPriceSendAfterLimit::OnEnable() {
  // On every showing, since the scene may have been preloaded before the lobby was there to ask.
  UpdatePrice();
  subscriptions +=
      UpdateEventsFromServer::Get().OnAccountInfoUpdate.Subscribe(this, &ChatPriceSendAfterLimit::ShowFreeCount);
  ShowFreeCount();
}

Task<> ChatPriceSendAfterLimit::UpdatePrice() {
  // Without a lobby connection the label keeps its text, which is "?" until a price has been
  // loaded.
  if (!priceLabel || !chatNetwork->Network->InConnectToLobbyServer()) co_return;
  const auto constants = Services::Get<PreloadServerConstantsService>();
  co_await constants->LoadDataFromServer();
  if (constants->ModelConfig) priceLabel->SetText(Format("{0}", constants->ModelConfig->extraChatMessageCrystals));
}

void ChatPriceSendAfterLimit::ShowFreeCount() {
  // Without account info the controls stay as they are; the subscription from OnEnable calls this
  // again on the next account update.
  if (!GameInfo::Get().AccountInfo) return;
  const int32_t freeCount = OwnStat(StatsNames::iFreeChatMsg);
  // A count of 3 shows "(3)" and the normal button; 0 shows the price and the crystal button
  // instead.
  const bool isFree = freeCount > 0;
  if (rootCountFreeMessage) rootCountFreeMessage->SetActive(isFree);
  if (countFreeMessages) countFreeMessages->SetText(Format("({0})", freeCount));
  if (priceLabel) priceLabel->sceneObject->SetActive(!isFree);
  buttonNormal->SetActive(isFree);
  buttonMessageByCrystal->SetActive(!isFree);
}

}  // namespace tarvil::social
