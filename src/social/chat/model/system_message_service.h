#pragma once

#include <set>

#include "engine/async/task.h"
#include "social/chat/model/chat_service.h"
#include "ui/formatters/text_processors.h"
#include "ui/windows/modal_question_window.h"

namespace tarvil::social {

/// Shows each unread message of the system and of support once, in a pop-up; of those that wait, the latest first.
class SystemMessageService : public Component, public IService {
 public:
  static Handle<SystemMessageService> Create();

  /// Makes the header of the channel's type.
  Ref<ui::TextProcessorLocalize> headerLocalize;
  Handle<ui::ModalQuestionWindow> modalQuestionWindow;

 private:
  void OnStart() override;
  void OnAuthorized(bool isAuthorized);
  void OnHistory(const NetworkReply<ChatGetHistoryReply>& reply);
  void OnChatMessage(const Ref<ChatMessageData>& message);
  void PushMessage(const Ref<ChatMessageData>& message);
  Task<> ShowNextMessage();
  void OnClose();

  std::vector<Ref<ChatMessageData>> listMessages;
  Ref<ChatMessageData> currentMessage;
  /// With the channel's type, since an id is unique only within its channel.
  std::set<std::pair<String, int64_t>> processedMessageIds;
};

}  // namespace tarvil::social
