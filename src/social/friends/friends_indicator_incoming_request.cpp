#include "social/friends/friends_indicator_incoming_request.h"

#include "social/friends/model/friends_service.h"

namespace tarvil::social {

TARVIL_RECORD(FriendsIndicatorIncomingRequest, Component, imageIndicator)

void FriendsIndicatorIncomingRequest::OnEnable() {
  // Any change, because a request also ends by a push of the friends or of the declined requests.
  subscriptions += Friends().OnUpdateInfo.Subscribe(this, &FriendsIndicatorIncomingRequest::Refresh);
  Refresh();
}

void FriendsIndicatorIncomingRequest::Refresh() { imageIndicator->SetEnabled(!Friends().IncomingRequestDatas.empty()); }

}  // namespace tarvil::social
