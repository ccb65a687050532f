/*
 * Keeps a tab's message rows, taken from a pool and indexed by message id, and sends what the
 * player writes. Messages reach AddMessageToChat through AddNewMessages, and each new row is
 * followed by a trim to the configured limit. The history map is the record of which rows are out
 * of the pool, so a row must be returned to the pool and dropped from the map together.
 */
#include "social/chat/chat_tab_base.h"

#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "social/chat/private_talks.h"
#include "social/profile/show_profile_ui.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::social {

TARVIL_RECORD(ChatConfigurationAsset, Asset, maxCharsToInputField, maxMessagesInHistory)

TARVIL_REFLECT(ChatTabBase, Component) {
  TARVIL_FIELDS(poolMessages, rootMessages, messageInputField, network, chatTabPrivate, listIsEmptyLabel,
                chatConfiguration, showProfile, onNewestAdded);
  TARVIL_METHODS(OnPressPrivateMessage);
}

void ChatTabBase::OnCreate() { messageInputField->SetCharacterLimit(chatConfiguration->maxCharsToInputField); }

void ChatTabBase::ShowMessages(const MessageInfo& info, const ChatMessages& messages) {
  if (info.isClean) ReturnAllItemsToPool();
  AddNewMessages(messages);
}

Routine ChatTabBase::AddNewMessages(ChatMessages messages) {
  const auto date = [](const Ref<ChatMessageData>& message) { return message->date; };
  // Read once before the loop, since the first row added makes the history non-empty. Messages
  // dated 10, 20 and 30 go into an empty list as 30, 20, 10, so the newest shows at once, and into
  // a filled one as 10, 20, 30, each put on top; both ways end with 30 first.
  const bool setIsTop = !history.empty();
  const ChatMessages ordered = setIsTop ? messages.SortedBy(date) : messages.SortedBy(date, std::greater<>());
  for (const auto& message : ordered) {
    AddMessageToChat(message, setIsTop);
    co_await NextFrame();
  }
}

void ChatTabBase::AddMessageToChat(const Ref<ChatMessageData>& message, bool setIsTop) {
  if (history.contains(message->id)) return Log::Warning("Chat message {} is shown already.", message->id);
  ShowEmptyLabel(false);
  const auto row = poolMessages->GetObjectT<ChatMessageItem>(rootMessages);
  history.emplace(message->id, row);
  if (setIsTop) row->sceneObject->SetAsFirstSibling();
  row->SetInfo(message);
  row->OnPressItem = {this, &ChatTabBase::OnPressItem};
  if (setIsTop) onNewestAdded.Invoke(row->sceneObject);
  ClearOldMessages();
}

void ChatTabBase::ClearOldMessages() {
  // The map is ordered by id, so the row with the lowest id goes first. The test for empty matters
  // for a negative limit, which even a size of 0 would exceed.
  while (!history.empty() && std::ssize(history) > chatConfiguration->maxMessagesInHistory) {
    poolMessages->ReturnObject(history.begin()->second->sceneObject);
    history.erase(history.begin());
  }
}

void ChatTabBase::ReturnAllItemsToPool() {
  // Without this, an AddNewMessages still waiting for its next frame would go on to put its
  // remaining rows into the emptied list.
  StopAllRoutines();
  for (const auto& [id, row] : history) poolMessages->ReturnObject(row->sceneObject);
  history.clear();
  ShowEmptyLabel(true);
}

void ChatTabBase::ShowEmptyLabel(bool isShown) const {
  if (listIsEmptyLabel) listIsEmptyLabel->SetActive(isShown);
}

void ChatTabBase::SendChatMessage(const String& text, const String& channel, const String& userUUID) {
  if (text.empty()) return;
  messageInputField->Clear();
  // A refused message (no crystals left for it, say) goes back into the field, unless the player has begun another.
  const auto onReply = [this, text](const NetworkReply<NoReply>& reply) {
    if (reply.HasError() && messageInputField->GetText().empty()) messageInputField->SetText(text);
  };
  network->Network->SendMessageChat(text, {.type = channel, .userUuid = userUUID}, {this, onReply});
}

void ChatTabBase::OnPressItem(Handle<ChatMessageItem> row) { showProfile->ShowPlayer(row->partnerId); }

void ChatTabBase::OnPressPrivateMessage() { chatTabPrivate->ShowPrivateMessages(SelectAuthorId); }

bool ChatTabBase::IsInFocus() const { return ui::PreloadSceneDispatcher::IsSceneInFocus(sceneObject->GetScene()); }

}  // namespace tarvil::social
