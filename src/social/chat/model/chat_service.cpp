/*
 * Keeps the chat histories in memory, one map by message id for each channel and each private
 * talk, and tells the screens what changed. Histories come in by two paths: a reply to a history
 * request replaces what is held, while a pushed message adds one entry. Both paths write the
 * history first, then call the listeners of that channel type, and then raise the unread event.
 * The first full load waits in OnAccountInfoUpdate for a valid account and a lobby connection, and
 * a change of region arms that load again.
 */
#include "social/chat/model/chat_service.h"

#include "core/game_state/game_info.h"
#include "core/game_state/update_events_from_server.h"
#include "core/server_data/region_services.h"
#include "core/services/service_templates.h"
#include "core/services/services.h"
#include "engine/base/core/log.h"
#include "network/protocol/chat_api.h"
#include "network/protocol/user_api.h"

namespace tarvil::social {

TARVIL_REFLECT(ChatService, Component) {}

namespace {

constexpr int32_t kChannelLimit = 30;
constexpr int32_t kAllTalksLimit = 100;
constexpr int32_t kOneTalkLimit = 50;

int32_t CountUnread(const auto& history) {
  return static_cast<int32_t>(std::ranges::count_if(history, [](const auto& entry) { return entry.second->unread; }));
}

int32_t CountUnreadInAll(const auto& histories) {
  int32_t sum = 0;
  for (const auto& [key, history] : histories) sum += CountUnread(history);
  return sum;
}

}  // namespace

// The sender is tried first. A message from P to the player gives P at once; one from the player
// to P skips the player's own side and gives P as the recipient. When both sides are the player or
// absent, the result is null.
Ref<ShortUserInfo> ChatMessageDataExt::GetPartnerShortUserInfo(const Ref<ChatMessageData>& message) {
  for (const auto& user : {UserOf(message->sender), UserOf(message->recipient)}) {
    if (user && user->uuid != OwnUuid()) return user;
  }
  return nullptr;
}

void ListChatChannelListeners::Add(const String& channelType, const ChatListener& listener) {
  // A private talk subscribes each time it is opened, with no unsubscribing in between. Without
  // this removal the same screen would be called twice for one message.
  Remove(channelType, listener);
  dictListeners[channelType].Subscribe(listener);
}

void ListChatChannelListeners::Remove(const String& channelType, const ChatListener& listener) {
  if (const auto found = dictListeners.find(channelType); found != dictListeners.end()) {
    found->second.Unsubscribe(listener);
  }
}

void ListChatChannelListeners::Notify(const MessageInfo& info, const ChatMessages& messages) const {
  if (const auto found = dictListeners.find(info.channelType); found != dictListeners.end()) {
    found->second.Invoke(info, messages);
  }
}

ChatService& Chat() { return *Services::Get<ChatService>(); }

Handle<ChatService> ChatService::Create() { return ServiceTemplates::CreateServiceByTypeDontDestroy<ChatService>(); }

void ChatService::OnCreate() {
  RegionServices::switchChatChannel = {this, &ChatService::SwitchChannel};
  Network().AddEventListener(ClientEvents::chat::chat_message, Handler<&ChatService::OnChatMessage>(this));
  UpdateEventsFromServer::Get().OnAccountInfoUpdate.Subscribe(this, &ChatService::OnAccountInfoUpdate);
  // An account that arrived before this service existed raises no event for it, so the present one
  // goes through the same check by hand.
  OnAccountInfoUpdate(GameInfo::Get().AccountInfo);
}

ChatMessages ChatService::GetMessages(const String& channelType) const {
  ChatMessages messages;
  for (const auto& [id, message] : HistoryOf(channelType, {})) messages.Add(message);
  return messages;
}

ChatMessages ChatService::GetAllLastPrivateMessages() const {
  auto newest = ChatMessages::Empty();
  for (const auto& [partner, talk] : PrivateMessages) {
    // The map is sorted by id, so its last entry is the newest message.
    if (!talk.empty()) newest.Add(talk.rbegin()->second);
  }
  return newest;
}

Ref<ChatMessageData> ChatService::GetLastPrivateMessagesByUuid(const String& partnerUuid) const {
  const History* talk = PrivateMessages.Find(partnerUuid);
  return talk && !talk->empty() ? talk->rbegin()->second : nullptr;
}

int32_t ChatService::GetCountUnreadMessages(const String& channelType) const {
  if (channelType.empty()) return CountUnreadInAll(MessagesChannelDict);
  // Private talks are not in the channel map, so looking this type up there without a partner
  // would count nothing.
  if (channelType == ChatChannels::userChat) return GetCountPrivateUnreadMessages();
  return CountUnread(HistoryOf(channelType, {}));
}

int32_t ChatService::GetCountPrivateUnreadMessages() const { return CountUnreadInAll(PrivateMessages); }

void ChatService::RequestPrivateMessagesByUUID(const String& partnerUuid) {
  RequestHistory({.type = ChatChannels::userChat, .userUuid = partnerUuid}, kOneTalkLimit);
}

void ChatService::SendToServerMessagesIsRead(const String& channelType, const String& partnerUuid) {
  // The server gets the highest id held: with messages 5, 9 and 12 it is 12, and with no history
  // it is 0. The local flags are cleared right after, without waiting for an answer.
  Network().Send(ClientApi::chatApi::chat_read_history,
                 {.peer = InputChatPeer{.type = channelType, .userUuid = partnerUuid},
                  .maxId = CalcMaxMessageId(channelType, partnerUuid)});
  SetMessagesIsRead(channelType, partnerUuid);
}

void ChatService::SetMessagesIsRead(const String& channelType, const String& partnerUuid) {
  // The flag is in the message that the Ref points to, which is why it can be changed through a
  // const history.
  for (const auto& [id, message] : HistoryOf(channelType, partnerUuid)) message->unread = false;
  OnUpdateUnreadMessages.Invoke();
}

void ChatService::SwitchChannel(int32_t regionId) {
  // Set before the request goes out, so that the account update which follows it is let through.
  // It stays set until a valid account comes while the lobby is connected.
  isForceUpdate = true;
  Network().SendWithBlocking(ClientApi::user::update, {.regionId = regionId});
}

void ChatService::OnAccountInfoUpdate(const Ref<AccountInfo>& account) {
  // Returning here or on the next line leaves the flag set, so a later update tries again. Once
  // the flag is cleared, ordinary account updates stop here and cause no reload.
  if (!isForceUpdate || !Network().IsConnectToServer(ServerType::LobbyServer)) return;
  if (!AccountInfo::CheckIsValid(account)) return;
  isForceUpdate = false;
  // An empty reply does not clear a history, so whatever is left here would remain beside the new
  // region's messages.
  MessagesChannelDict.Clear();
  PrivateMessages.Clear();
  GetAllMessages();
}

void ChatService::GetAllMessages() {
  for (const char* type : {ChatChannels::public_, ChatChannels::group, ChatChannels::clan}) {
    RequestHistory({.type = type}, kChannelLimit);
  }
  RequestHistory({.type = ChatChannels::userChat}, kAllTalksLimit);
}

void ChatService::RequestHistory(const InputChatPeer& peer, int32_t limit) {
  // The type is copied into the callback, because the peer is only a reference and may be gone
  // when the reply comes.
  const auto onReply = [this, type = peer.type](const NetworkReply<ChatGetHistoryReply>& reply) {
    OnGetAllMessages(reply, type);
  };
  Network().Send(ClientApi::chatApi::chat_get_history, {.peer = peer, .limit = limit}, {this, onReply});
}

void ChatService::OnGetAllMessages(const NetworkReply<ChatGetHistoryReply>& reply, const String& channelType) {
  ChatMessages messages = reply.data ? reply.data->list : nullptr;
  messages.RemoveAll([](const Ref<ChatMessageData>& message) { return !message; });
  // An empty reply leaves the history and the listeners alone; only the unread event is raised.
  if (!messages.empty()) {
    // The history must be replaced before the listeners run, since they read back from this
    // service, for example to find a partner's name.
    channelType == ChatChannels::userChat ? ReplaceTalks(messages) : ReplaceChannel(channelType, messages);
    listChatChannelListeners.Notify({.channelType = channelType, .isClean = true}, messages);
  }
  OnUpdateUnreadMessages.Invoke();
}

void ChatService::ReplaceChannel(const String& channelType, const ChatMessages& messages) {
  History& history = MessagesChannelDict[channelType];
  history.clear();
  for (const auto& message : messages) history.emplace(message->id, message);
}

void ChatService::ReplaceTalks(const ChatMessages& messages) {
  // Messages are grouped by partner first, and then each talk is replaced as a whole. A reply for
  // the talk with P therefore leaves the talk with Q as it was, and a reply for all talks replaces
  // just those it contains.
  OrderedMap<String, History> talks;
  for (const auto& message : messages) {
    const auto partner = ChatMessageDataExt::GetPartnerShortUserInfo(message);
    if (partner) talks[partner->uuid].emplace(message->id, message);
  }
  for (auto& [partnerUuid, talk] : talks) PrivateMessages[partnerUuid] = std::move(talk);
}

void ChatService::OnChatMessage(const Ref<ChatMessageData>& message) {
  History* history = message ? HistoryFor(*message) : nullptr;
  if (!history) return Log::Warning("Dropped a chat message without a recipient or a partner.");
  // An id that is already held, from a loaded history or an earlier push, ends here, so it is
  // neither shown nor counted twice.
  if (!history->emplace(message->id, message).second) return;
  listChatChannelListeners.Notify({.channelType = message->recipient->type}, {message});
  OnUpdateUnreadMessages.Invoke();
}

ChatService::History* ChatService::HistoryFor(const ChatMessageData& message) {
  if (!message.recipient || message.recipient->type.empty()) return nullptr;
  // A channel's history is created by its first message, whatever the type. The system and support
  // types get one too, which is why SystemMessageService has to mark them as read.
  if (message.recipient->type != ChatChannels::userChat) return &MessagesChannelDict[message.recipient->type];

  // For a message from the player to P the recipient is P; for one from P the recipient is the
  // player, so the sender is taken.
  Ref<ShortUserInfo> partner = message.recipient->user;
  if (!partner || partner->uuid == OwnUuid()) partner = ChatMessageDataExt::UserOf(message.sender);
  // An empty uuid must not become a key, because HistoryOf takes an empty partner to mean a
  // channel and could never find that talk.
  return partner && !partner->uuid.empty() && partner->uuid != OwnUuid() ? &PrivateMessages[partner->uuid] : nullptr;
}

const ChatService::History& ChatService::HistoryOf(const String& channelType, const String& partnerUuid) const {
  // Lookups answer with this shared empty history instead of adding an entry, so asking about an
  // unknown channel or partner changes nothing.
  static const History kNone;
  const History* found =
      partnerUuid.empty() ? MessagesChannelDict.Find(channelType) : PrivateMessages.Find(partnerUuid);
  return found ? *found : kNone;
}

int64_t ChatService::CalcMaxMessageId(const String& channelType, const String& partnerUuid) const {
  const History& history = HistoryOf(channelType, partnerUuid);
  return history.empty() ? 0 : history.rbegin()->first;
}

}  // namespace tarvil::social
