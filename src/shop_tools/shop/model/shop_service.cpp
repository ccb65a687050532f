/*
 * Mirrors the player's avatars and promotions from server pushes into two keyed tables and reports
 * each push to listeners. A push is merged first and the event raised after, with a handle to the
 * table itself, so listeners read the merged state.
 */
#include "shop_tools/shop/model/shop_service.h"

#include "network/client/network_controller.h"
#include "network/protocol/user_api.h"

namespace tarvil::shop_tools {

TARVIL_REFLECT(ShopService, Component) {}

// Changes the kept row in place, so whoever holds it sees the new numbers; its promotion stays the
// same.
CrudUserPromotion::Row CrudUserPromotion::MergeRow(const Row& row, const Ref<UserPromotionUpdateData>& update) {
  row->value = update->value;
  row->done = update->done;
  return row;
}

void ShopService::OnCreate() {
  using namespace ClientEvents::user;
  enabledSubscriptions += Network().AddEventListener(user_avatar_crud, Handler<&ShopService::OnAvatars>(this));
  enabledSubscriptions += Network().AddEventListener(user_promotion_crud, Handler<&ShopService::OnPromotions>(this));
}

void ShopService::OnAvatars(const Ref<CrudDataUserAvatar>& push) {
  crudUserAvatar.ProcessCrudData(push);
  OnUpdateUserAvatars.Invoke(&crudUserAvatar);
}

void ShopService::OnPromotions(const Ref<CrudUserPromotionData>& push) {
  const auto lacksPromotion = [](const Ref<UserPromotionData>& row) { return !row || !row->promotion; };
  // CreateToId reads `promotion->id` unchecked, so rows without a promotion have to go before the
  // table sees the push.
  push->list.RemoveAll(lacksPromotion);
  if (lacksPromotion(push->create)) push->create = nullptr;
  crudUserPromotion.ProcessCrudData(push);
  OnUpdatePromotion.Invoke(&crudUserPromotion);
}

List<String> ShopService::GetBuyingAvatars() const {
  return crudUserAvatar.GetAll().Select([](const Ref<UserAvatarData>& avatar) { return avatar->name; });
}

List<String> ShopService::GetAvailableAvatars(const Handle<ImagesCollection>& avatars) const {
  auto names = List<String>::Empty();
  // Only a multiple collection has named parts. For any other the result is empty, owned avatars
  // included.
  const auto collections = avatars.As<ImagesMultipleCollection>();
  if (!collections) return names;
  if (const auto free = collections->GetCollectionByName("default")) {
    for (const Ref<ImageName>& picture : free->GetAllImages()) {
      // `hidden` bars a picture from the free ones only; an owned avatar is added below whatever
      // its picture says.
      if (!picture->hidden) names.Add(picture->name);
    }
  }
  names.AddRange(GetBuyingAvatars());
  return names;
}

}  // namespace tarvil::shop_tools
