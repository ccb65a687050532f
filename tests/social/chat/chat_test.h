#pragma once

#include "social/chat/model/chat_service.h"
#include "social/membership/pages_test.h"

namespace tarvil::social {

/// The chat's service before a scripted lobby. A player's nickname is the same as the uuid.
class ChatTest : public PagesTest {
 protected:
  void StartChat() {
    Services::Add(ChatService::Create());
    Settle();
  }

  static Json Player(const char* uuid) { return {{"type", "user"}, {"user", {{"uuid", uuid}, {"nickname", uuid}}}}; }

  /// Its text is its id unless one is given, and its date grows with the id.
  static Json Message(int id, const Json& sender, const Json& recipient, const std::string& text = "") {
    return {{"id", id},         {"date", id},     {"message", text.empty() ? std::to_string(id) : text},
            {"sender", sender}, {"unread", true}, {"recipient", recipient}};
  }
  static Json InChannel(int id, const char* type) { return Message(id, Player("ann"), {{"type", type}}); }
  static Json ToMe(int id, const char* author, const std::string& text = "") {
    return Message(id, Player(author), Player("me"), text);
  }

  void Receive(const Json& message) { Push("event.chat.message", message); }

  /// What the lobby answers, by the type of the channel and whoever the partner is.
  void SetHistories(std::map<std::string, Json::Array> histories) {
    servers.ReplyWith("chat.get_history", [histories](const Json& params) mutable {
      return Json{{"list", histories[params["peer"]["type"].AsText()]}};
    });
  }

  /// Each as "type partner maxId".
  Names ReadMarks() const {
    Names marks;
    for (const Json& mark : servers.Requests("chat.read_history")) {
      marks.push_back(fmt::format("{} {} {}", mark["peer"]["type"].AsText(), mark["peer"]["userUuid"].TextOr("-"),
                                  mark["maxId"].IntegerOr(-1)));
    }
    return marks;
  }

  void ChangeStat(const char* name, int value) {
    Push("event.account_info",
         Json{{"yourUUID", "me"}, {"stats", Json::Array{Json{{"stat", name}, {"value", value}}}}});
  }
};

}  // namespace tarvil::social
