/*
 * Keeps one list of chat messages for all channels and serves sending, history and read marks from
 * it. Each message carries an audience, and delivery, history and residents' answers all go
 * through Sees, which compares it with what AudienceOf gives for the reader. Send checks and
 * charges first, then Post stores the message and pushes it to connected readers, and last a
 * resident may be set to answer. Read marks are kept per player and talk.
 */
#include "standin/social/chat.h"

#include "standin/lobby/account.h"
#include "standin/lobby/achievements.h"
#include "standin/social/clans.h"
#include "standin/social/groups.h"
#include "standin/social/residents.h"

namespace tarvil::standin {
namespace {

constexpr int kLongestMessage = 500;
constexpr size_t kRememberedMessages = 1000;
constexpr int64_t kDefaultHistoryLength = 50;

/// Where the player's messages of a channel go and come from; empty when the player has no such place.
std::string AudienceOf(Realm& realm, const Player& player, const std::string& channel) {
  if (channel == "public") return std::to_string(player.regionId);
  if (channel != "clan" && channel != "group") return player.uuid;
  const Band* band = (channel == "clan" ? kClans : kGroups).Of(realm, player);
  return band ? band->uuid : "";
}

// The audience of a private message is its recipient, so the sender needs a check of their own.
// Membership is looked up at the moment of asking: a player who leaves a clan loses sight of its
// old messages, and one who joins sees them. A player without a band gets an empty AudienceOf,
// which cannot match a message that has an audience.
bool Sees(Realm& realm, const Player& player, const ChatMessage& message) {
  if (message.channel == "user" && message.sender == player.uuid) return true;
  return message.audience.empty() || message.audience == AudienceOf(realm, player, message.channel);
}

/// The other side of a private message; empty for any other.
std::string PartnerOf(const Player& player, const ChatMessage& message) {
  if (message.channel != "user") return "";
  return message.sender == player.uuid ? message.audience : message.sender;
}

// Key of a read mark. A private talk has one for each partner; any other channel has a single mark
// under an empty partner, such as clan/ for the clan channel.
std::string TalkName(const std::string& channel, const std::string& partner) { return channel + "/" + partner; }

// Built anew for each reader, since the unread flag depends on who reads. With a mark of 7,
// message 8 from someone else is unread and message 7 is not; the reader's own messages never are.
Json Record(Realm& realm, const Player& reader, const ChatMessage& message) {
  const int readUpTo = CountOf(reader.chatRead, TalkName(message.channel, PartnerOf(reader, message)));
  Json record = {{"id", message.id},
                 {"message", message.text},
                 {"date", message.date},
                 {"sender", {{"type", message.channel}}},
                 {"recipient", {{"type", message.channel}}},
                 {"unread", message.sender != reader.uuid && message.id > readUpTo}};
  if (!message.sender.empty()) record["sender"] = {{"type", "user"}, {"user", realm.Card(message.sender)}};
  if (message.channel == "user") record["recipient"]["user"] = realm.Card(message.audience);
  return record;
}

void Post(Realm& realm, ChatMessage message) {
  message.id = realm.state.NextId();
  message.date = realm.EpochSeconds();
  auto& chat = realm.state.chat;
  chat.push_back(message);
  // One message goes in at a time, so dropping the oldest one is enough to hold the limit.
  if (chat.size() > kRememberedMessages) chat.erase(chat.begin());
  for (const Player* reader : realm.ConnectedPlayers()) {
    if (Sees(realm, *reader, message)) realm.Push(reader->uuid, "event.chat.message", Record(realm, *reader, message));
  }
}

/// A resident who was written to, alone or in a band, writes back.
void InviteAnswer(Realm& realm, const ChatMessage& message) {
  if (message.channel == "public") return;
  for (const Player* reader : realm.CreatedPlayers()) {
    if (!reader->resident || !realm.IsOnline(*reader) || !Sees(realm, *reader, message)) continue;
    const ChatMessage answer{.channel = message.channel,
                             .audience = message.channel == "user" ? message.sender : message.audience,
                             .sender = reader->uuid,
                             .text = realm.Pick(realm.world.population.chatAnswers)};
    // Returning here lets only the first fitting resident answer. The answer is captured by value
    // because the local is gone when the delay ends. It goes through Post rather than Send, so it
    // costs nothing and calls for no further answer.
    return realm.After(kResidentAnswerSeconds, [&realm, answer] { Post(realm, answer); });
  }
}

void Send(const Call& call) {
  auto& [realm, player, data, request] = call;
  ChatMessage message{.channel = data["peer"]["type"].AsText(), .sender = player.uuid, .text = call.Text("message")};
  Require(Contains(std::array{"public", "user", "group", "clan"}, message.channel), "Nobody can write there.");
  Require(!message.text.empty() && Utf16Length(message.text) <= kLongestMessage, "The message is empty or too long.",
          ErrorCode::BadRequest);
  message.audience = message.channel == "user" ? realm.PlayerOf(data["peer"]["userUuid"].AsText()).uuid
                                               : AudienceOf(realm, player, message.channel);
  Require(!message.audience.empty(), "You are not a member of one.");
  if (message.channel == "public") {
    // With 3 free messages a day, counts 0, 1 and 2 are free and the fourth message costs
    // crystals. The count rises only after Pay.
    const bool isFree = player.today.chatMessages < realm.world.Config("freeChatMessagesPerDay");
    Pay(player, 0, isFree ? 0 : realm.world.Config("extraChatMessageCrystals"));
    ++player.today.chatMessages;
  }
  Post(realm, message);
  Achieve(realm, player, "send_messages_to_chat");
  InviteAnswer(realm, message);
}

/// The messages of the request's `peer`, oldest first. Without a partner, those of every private talk.
std::vector<const ChatMessage*> MessagesOf(const Call& call) {
  const std::string& channel = call.data["peer"]["type"].AsText();
  const std::string partner = channel == "user" ? call.data["peer"]["userUuid"].TextOr("") : "";
  std::vector<const ChatMessage*> messages;
  for (const ChatMessage& message : call.realm.state.chat) {
    if (message.channel != channel || !Sees(call.realm, call.player, message)) continue;
    if (partner.empty() || partner == PartnerOf(call.player, message)) messages.push_back(&message);
  }
  return messages;
}

Json History(const Call& call) {
  auto messages = MessagesOf(call);
  const int64_t before = call.data["fromMessageId"].IntegerOr(INT64_MAX);
  // The named message itself is left out, so a client can pass the oldest id it holds to get what
  // came before.
  std::erase_if(messages, [&](const ChatMessage* message) { return message->id >= before; });
  // A span must not be asked for more than its size, hence the clamp: of 120 messages the default
  // gives the last 50, of 30 it gives all 30.
  const auto limit = std::clamp<int64_t>(call.data["limit"].IntegerOr(kDefaultHistoryLength), 0, std::ssize(messages));
  return ListOf(ArrayOf(std::span(messages).last(limit),
                        [&](const ChatMessage* message) { return Record(call.realm, call.player, *message); }));
}

/// Answers with the messages that are now read, as the history shows them.
Json MarkRead(const Call& call) {
  std::vector<const ChatMessage*> read;
  for (const ChatMessage* message : MessagesOf(call)) {
    if (message->id > call.data["maxId"].IntegerOr(0)) continue;
    // Looked up for each message, since a request without a partner covers several talks. The max
    // keeps a mark from moving back when a smaller maxId arrives later.
    int& readUpTo = call.player.chatRead[TalkName(message->channel, PartnerOf(call.player, *message))];
    readUpTo = std::max(readUpTo, message->id);
    read.push_back(message);
  }
  const auto limit = std::min<int64_t>(kDefaultHistoryLength, std::ssize(read));
  return ListOf(ArrayOf(std::span(read).last(limit),
                        [&](const ChatMessage* message) { return Record(call.realm, call.player, *message); }));
}

}  // namespace

// AudienceOf maps the system channel to the player's own uuid, so nobody else sees the text. Post
// stores it even when the player is not connected, and the history can show it later.
void SendSystemMessage(Realm& realm, const Player& player, const std::string& text) {
  Post(realm, {.channel = "system", .audience = player.uuid, .text = text});
}

void AddChatCommands(Commands& commands) {
  commands.Action("chat.send", Send);
  commands.Query("chat.get_history", History);
  commands.Action("chat.read_history", MarkRead);
}

}  // namespace tarvil::standin
