#pragma once

#include "engine/ui/text/text.h"
#include "network/records/player/profile.h"
#include "social/pictures/player_images.h"
#include "ui/bindings/card_views.h"

namespace tarvil::social {

/// Tells its bindings whether the player commands the clan.
class ClanImLeader : public Component {
 public:
  void SetInfo(const Ref<ClanData>& clan);

  ui::UniEventBool OnImLeader;
};

class ClanHeader : public Component {
 public:
  void SetValue(const Ref<ClanData>& clan) { clanData.SetValue(clan); }

  ui::UniPropertyClanData clanData;
};

class ClanEmblemImage : public NamedImage {
 public:
  void SetClanEmblem(const String& name) { SetImageAsync(name); }

 private:
  Task<Ref<Sprite>> LoadSprite(const String& name) const override;
};

/// The clan's name and emblem in a player's profile; hidden for a player without one.
class ProfileClanInfo : public Component {
 public:
  void UpdateClanInfo(const Ref<UserAboutReply>& profile);

  Handle<ClanEmblemImage> clanEmblem;
  Handle<Text> nameClan;
  Handle<SceneObject> rootContent;
};

}  // namespace tarvil::social
