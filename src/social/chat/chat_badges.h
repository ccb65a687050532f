#pragma once

#include "engine/base/core/event.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace tarvil::social {

/// Lit while some channel has unread messages. Private talks do not count.
class ChatIndicatorNewMessages : public Component {
 public:
  void CheckAndEnable();

  Handle<Image> indicatorNewMessages;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  Subscriptions subscriptions;
};

/// A badge with the number of unread messages, hidden while there are none.
class CounterNewMessages : public Component {
 public:
  /// `All` is the other three together, and so leaves out the public channel.
  enum class TypeMessages : int32_t { Private, Group, Clan, All };

  void UpdateCount();

  TypeMessages typeMessages{};
  Handle<Text> textCountLabel;
  /// May be unset. Never this component's own object, which must stay active to go on counting.
  Handle<SceneObject> rootTransform;
  int32_t maxNumberShow = 99;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  int32_t UnreadOf(TypeMessages kind, const char* channelType) const;

  Subscriptions subscriptions;
};

}  // namespace tarvil::social
