#pragma once

#include "engine/async/task.h"
#include "engine/ui/text/text.h"
#include "social/chat/model/chat_network.h"

namespace tarvil::social {

/// Shows how many free messages are left today, and after the last one a send button with the price in crystals.
class ChatPriceSendAfterLimit : public Component {
 public:
  Handle<ChatNetwork> chatNetwork;
  // These three may be unset.
  Handle<Text> priceLabel;
  Handle<Text> countFreeMessages;
  Handle<SceneObject> rootCountFreeMessage;
  Handle<SceneObject> buttonNormal;
  Handle<SceneObject> buttonMessageByCrystal;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  Task<> UpdatePrice();
  void ShowFreeCount();

  Subscriptions subscriptions;
};

}  // namespace tarvil::social
