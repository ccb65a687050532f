#pragma once

#include "engine/ui/text/text.h"
#include "metagame/ranks/rank_views.h"
#include "network/records/social/chat.h"
#include "social/pictures/player_images.h"
#include "ui/windows/window_show_hide_animation.h"

namespace tarvil::social {

/// A pop-up beside a message of the older chat events, which offers the author's profile and a private talk.
class ChatWindowSelectProfile : public Component {
 public:
  void ShowWindow(const Ref<ChatMessage>& message);
  /// Moves to that row on the next frame.
  void ShowWindow(const Ref<ChatMessage>& message, Handle<RectTransform> row);
  void ShowWindowByScreenPoint() { windowAnimation->ShowWindow(); }
  void HideWindow() { windowAnimation->HideWindow(); }
  void OnPressClose() { HideWindow(); }
  void OnPressButtonProfile() { OnPressProfile(); }
  void OnPressButtonPrivateMessage() { OnPressPrivateMessage(); }

  Handle<ui::WindowShowHideAnimation> windowAnimation;
  Handle<Text> namePlayer;
  Handle<AvatarImage> avatarImage;
  Handle<metagame::RankImage> rankImage;
  /// The point that is put on the row, and the window that hangs on it.
  Handle<RectTransform> rootWindow;
  Handle<RectTransform> windowRect;
  Handle<RectTransform> blockingLayer;

  Callback<> OnPressProfile;
  Callback<> OnPressPrivateMessage;
  Ref<ChatMessage> chatMessagePress;

 private:
  Routine MoveToRow(Handle<RectTransform> row);
};

}  // namespace tarvil::social
