/*
 * Small views that each take a clan or profile record and show one part of it, such as the emblem,
 * the name or whether the player commands the clan.
 */
#include "social/clans/clan_widgets.h"

#include "content/cache/resources_service.h"
#include "social/clans/model/clan_service.h"

namespace tarvil::social {

TARVIL_REFLECT(ClanImLeader, Component) {
  TARVIL_FIELDS(OnImLeader);
  TARVIL_METHODS(SetInfo);
}

TARVIL_REFLECT(ClanHeader, Component) {
  TARVIL_FIELDS(clanData);
  TARVIL_METHODS(SetValue);
  TARVIL_PROPERTIES(Value);
}

TARVIL_REFLECT(ClanEmblemImage, NamedImage) {
  TARVIL_METHODS(SetClanEmblem);
  TARVIL_PROPERTIES(ClanEmblem);
}

TARVIL_REFLECT(ProfileClanInfo, Component) {
  TARVIL_FIELDS(clanEmblem, nameClan, rootContent);
  TARVIL_METHODS(UpdateClanInfo);
}

void ClanImLeader::SetInfo(const Ref<ClanData>& clan) {
  // ImLeaderInClan takes an empty uuid for the player's own clan, so IsMyClan first makes sure
  // that this record is that clan. For no clan the bindings hear nothing and keep their last
  // value.
  if (clan) OnImLeader.Invoke(Clans().IsMyClan(clan->uuid) && Clans().ImLeaderInClan(clan->uuid));
}

Task<Ref<Sprite>> ClanEmblemImage::LoadSprite(const String& name) const {
  return content::ResourcesService::Get().GetClanEmblemSpriteAsync(name);
}

void ProfileClanInfo::UpdateClanInfo(const Ref<UserAboutReply>& profile) {
  const Ref<ShortClanData> clan = profile ? profile->clan : nullptr;
  // Set before the return, so that a profile without a clan does not keep showing the previous
  // one's.
  rootContent->SetActive(static_cast<bool>(clan));
  if (!clan) return;
  nameClan->SetText(clan->name);
  clanEmblem->SetClanEmblem(clan->emblem);
}

}  // namespace tarvil::social
