/*
 * Keeps two kinds of unread marks up to date. Both listen to the chat service's unread event while
 * enabled and ask for the counts afresh on each call, so they store no count of their own, and the
 * call on enabling makes up for events missed while disabled.
 */
#include "social/chat/chat_badges.h"

#include "engine/base/text/format.h"
#include "social/chat/model/chat_service.h"

namespace tarvil::social {

TARVIL_REFLECT(ChatIndicatorNewMessages, Component) {
  TARVIL_FIELDS(indicatorNewMessages);
  TARVIL_METHODS(CheckAndEnable);
}

TARVIL_ENUM(CounterNewMessages::TypeMessages, Private, Group, Clan, All)

TARVIL_REFLECT(CounterNewMessages, Component) {
  TARVIL_FIELDS(typeMessages, textCountLabel, rootTransform, maxNumberShow);
  TARVIL_METHODS(UpdateCount);
}

void ChatIndicatorNewMessages::OnEnable() {
  subscriptions += Chat().OnUpdateUnreadMessages.Subscribe(this, &ChatIndicatorNewMessages::CheckAndEnable);
  CheckAndEnable();
}

void ChatIndicatorNewMessages::CheckAndEnable() {
  indicatorNewMessages->SetEnabled(Chat().GetCountUnreadMessages() > 0);
}

void CounterNewMessages::OnEnable() {
  subscriptions += Chat().OnUpdateUnreadMessages.Subscribe(this, &CounterNewMessages::UpdateCount);
  UpdateCount();
}

void CounterNewMessages::UpdateCount() {
  const int32_t sum = UnreadOf(TypeMessages::Group, ChatChannels::group) +
                      UnreadOf(TypeMessages::Private, ChatChannels::userChat) +
                      UnreadOf(TypeMessages::Clan, ChatChannels::clan);
  // With maxNumberShow at 99, a sum of 98 gives "98", while 99 and 250 both give "+99".
  const int32_t shown = std::min(sum, maxNumberShow);
  textCountLabel->SetText(Format(sum < maxNumberShow ? "{0}" : "+{0}", shown));
  if (rootTransform) rootTransform->SetActive(shown > 0);
}

int32_t CounterNewMessages::UnreadOf(TypeMessages kind, const char* channelType) const {
  // The || binds tighter than the ?:, so a kind that does not match adds 0 without asking the
  // service.
  return typeMessages == kind || typeMessages == TypeMessages::All ? Chat().GetCountUnreadMessages(channelType) : 0;
}

}  // namespace tarvil::social
