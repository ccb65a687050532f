/*
 * Puts avatars and flags on screen in two ways. A named image loads the picture for a name it is
 * given, with the subclass choosing the source. An account view instead listens to updates of the
 * player's own record and passes the stats to its subclass, which sets an avatar or raises the
 * flag's name.
 */
#include "social/pictures/player_images.h"

#include "content/cache/resources_service.h"
#include "core/game_state/game_info.h"
#include "core/game_state/update_events_from_server.h"
#include "network/stats/stats_names.h"

namespace tarvil::social {

using content::ResourcesService;

TARVIL_REFLECT(NamedImage, Component) {
  TARVIL_FIELDS(image, spriteDefault);
  TARVIL_METHODS(SetImageAsync);
}

TARVIL_REFLECT(AvatarImage, NamedImage) {
  TARVIL_METHODS(SetAvatar);
  TARVIL_PROPERTIES(Avatar);
}

TARVIL_REFLECT(FlagImage, NamedImage) {
  TARVIL_METHODS(SetFlag);
  TARVIL_PROPERTIES(Flag);
}

TARVIL_REFLECT(UpdateAvatarImage, Component) {
  TARVIL_FIELDS(imageAvatar);
  TARVIL_METHODS(SetAvatarByName);
}

TARVIL_RECORD(UpdateFlag, Component, eventUpdateFlag)

Task<> NamedImage::SetImageAsync(String name) {
  SetUp();
  // Restarting cancels the token of the request before: if A is asked for, then B, and A arrives
  // last, A finds its token cancelled and is dropped.
  const CancellationToken request = latest.Restart();
  // Clears the previous name's picture at once; it also remains if the load yields nothing.
  image->SetSprite(spriteDefault);
  const Ref<Sprite> sprite = co_await LoadSprite(name.Or(""));
  if (sprite && !request.IsCancelled()) image->SetSprite(sprite);
}

// Not a hook, because rows are filled before they are first shown.
void NamedImage::SetUp() {
  // Runs once, since a later pass could take a downloaded picture for the default when the image
  // started without one.
  if (std::exchange(isSetUp, true)) return;
  if (!image) image = sceneObject->GetComponentInChildren<Image>(Search::IncludeInactive);
  if (image && !spriteDefault) spriteDefault = image->GetSprite();
}

Task<Ref<Sprite>> AvatarImage::LoadSprite(const String& name) const {
  return ResourcesService::Get().GetAvatarSpriteAsync(name);
}

Task<Ref<Sprite>> FlagImage::LoadSprite(const String& name) const {
  return ResourcesService::Get().GetFlagSpriteAsync(name);
}

void OwnAccountView::OnEnable() {
  subscriptions += UpdateEventsFromServer::Get().OnAccountInfoUpdate.Subscribe(this, &OwnAccountView::OnAccountInfo);
  // The event reports only later changes, so the current record is shown by hand.
  OnAccountInfo(GameInfo::Get().AccountInfo);
}

void OwnAccountView::OnAccountInfo(const Ref<AccountInfo>& account) {
  if (account && account->stats) Show(*account->stats);
}

Task<> UpdateAvatarImage::SetAvatarByName(String avatarName) {
  if (avatarName.empty()) co_return;
  const auto avatars = co_await ResourcesService::Get().GetAvatarImagesAsync();
  if (!avatars) co_return;
  const Ref<Sprite> sprite = avatars->GetImage(avatarName);
  imageAvatar->SetSprite(sprite ? sprite : avatars->GetImageIndex(0));
}

void UpdateAvatarImage::Show(const StatsCollection& stats) { SetAvatarByName(stats.GetString(StatsNames::savatar)); }

void UpdateFlag::Show(const StatsCollection& stats) { eventUpdateFlag.Invoke(stats.GetString(StatsNames::sFlag)); }

}  // namespace tarvil::social
