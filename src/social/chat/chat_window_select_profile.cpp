/*
 * Shows a pop-up with the name, avatar and rank of a message's author, and keeps that message in
 * chatMessagePress. When a row is given too, the window is opened first and placed a frame later,
 * in the coordinates of blockingLayer.
 */
#include "social/chat/chat_window_select_profile.h"

#include "engine/async/waits.h"

namespace tarvil::social {

TARVIL_REFLECT(ChatWindowSelectProfile, Component) {
  TARVIL_FIELDS(windowAnimation, namePlayer, avatarImage, rankImage, rootWindow, windowRect, blockingLayer);
  TARVIL_METHODS(ShowWindowByScreenPoint, OnPressClose, OnPressButtonProfile, OnPressButtonPrivateMessage);
}

void ChatWindowSelectProfile::ShowWindow(const Ref<ChatMessage>& message) {
  windowAnimation->ShowWindow();
  chatMessagePress = message;
  namePlayer->SetText(message->authorName);
  avatarImage->SetAvatar(message->authorAvatar);
  rankImage->SetRank(message->authorRankIndex);
}

void ChatWindowSelectProfile::ShowWindow(const Ref<ChatMessage>& message, Handle<RectTransform> row) {
  ShowWindow(message);
  MoveToRow(std::move(row));
}

Routine ChatWindowSelectProfile::MoveToRow(Handle<RectTransform> row) {
  co_await NextFrame();
  const Vector2 point = blockingLayer->ScreenToLocal(Vector2(row->sceneObject->GetPosition()));
  const float halfWindow = windowRect->GetHeight() / 2;
  // With a layer 1000 high and a window of 400, a row at y -350 has 150 left below it, less than
  // the half window of 200, so the window is raised by 200; at -250 it stays at 0.
  const bool wouldStickOut = point.y < 0 && blockingLayer->GetHeight() / 2 + point.y < halfWindow;
  windowRect->SetAnchoredPosition({windowRect->GetAnchoredPosition().x, wouldStickOut ? halfWindow : 0});
  rootWindow->SetAnchoredPosition(point);
}

}  // namespace tarvil::social
