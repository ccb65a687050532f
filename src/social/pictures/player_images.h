#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/scene/signal.h"
#include "engine/ui/graphics/image.h"
#include "network/records/player/account.h"

namespace tarvil::social {

/// Shows the downloaded picture of a name, and `spriteDefault` until that has loaded. The latest name wins.
class NamedImage : public Component {
 public:
  Task<> SetImageAsync(String name);

  /// Unless set, the first image on this object or below it.
  Handle<Image> image;
  /// Unless set, the one that the image starts with.
  Ref<Sprite> spriteDefault;

 private:
  virtual Task<Ref<Sprite>> LoadSprite(const String& name) const = 0;
  void SetUp();

  CancellationSource latest;
  bool isSetUp = false;
};

class AvatarImage : public NamedImage {
 public:
  void SetAvatar(const String& name) { SetImageAsync(name); }

 private:
  Task<Ref<Sprite>> LoadSprite(const String& name) const override;
};

class FlagImage : public NamedImage {
 public:
  void SetFlag(const String& name) { SetImageAsync(name); }

 private:
  Task<Ref<Sprite>> LoadSprite(const String& name) const override;
};

/// Follows the signed-in player's account record while it is enabled.
class OwnAccountView : public Component {
 private:
  virtual void Show(const StatsCollection& stats) = 0;
  void OnEnable() final;
  void OnDisable() final { subscriptions.Clear(); }
  void OnAccountInfo(const Ref<AccountInfo>& account);

  Subscriptions subscriptions;
};

class UpdateAvatarImage : public OwnAccountView {
 public:
  /// An empty name changes nothing, and an unknown one shows the first avatar.
  Task<> SetAvatarByName(String avatarName);

  Handle<Image> imageAvatar;

 private:
  void Show(const StatsCollection& stats) override;
};

class UpdateFlag : public OwnAccountView {
 public:
  SignalString eventUpdateFlag;

 private:
  void Show(const StatsCollection& stats) override;
};

}  // namespace tarvil::social
