#pragma once

#include "core/images/images_collection.h"
#include "core/services/service.h"
#include "network/records/metagame/shop.h"
#include "network/tables/crud_data_table.h"

namespace tarvil::shop_tools {

/// The avatars that the player owns, by name. An update is a bare number, which names no row.
class CrudUserAvatar : public CrudDataTableById<UserAvatarData, String, UserAvatarData, int32_t, String> {
  String CreateToId(const Row& create) const override { return create->name; }
  String UpdateToId(const int32_t& /*update*/) const override { return ""; }
  String DeleteToId(const String& name) const override { return name; }
  Row CreateRow(const Row& create) override { return create; }
  Row MergeRow(const Row& row, const int32_t& /*update*/) override { return row; }
};

/// The promotions that run for the player, by id.
class CrudUserPromotion
    : public CrudDataTableById<UserPromotionData, int32_t, UserPromotionData, UserPromotionUpdateData, int32_t> {
  int32_t CreateToId(const Row& create) const override { return create->promotion->id; }
  int32_t UpdateToId(const Ref<UserPromotionUpdateData>& update) const override { return update->promotionId; }
  int32_t DeleteToId(const int32_t& id) const override { return id; }
  Row CreateRow(const Row& create) override { return create; }
  Row MergeRow(const Row& row, const Ref<UserPromotionUpdateData>& update) override;
};

/// Keeps the player's avatars and promotions as the lobby pushes them.
class ShopService : public Component, public IService {
 public:
  List<String> GetBuyingAvatars() const;
  /// The free avatars of the collection, then those that the player owns. One may be both.
  List<String> GetAvailableAvatars(const Handle<ImagesCollection>& avatars) const;

  CrudUserAvatar crudUserAvatar;
  CrudUserPromotion crudUserPromotion;
  /// After every push, also one that changed nothing.
  Event<Handle<CrudUserAvatar>> OnUpdateUserAvatars;
  Event<Handle<CrudUserPromotion>> OnUpdatePromotion;

 private:
  void OnCreate() override;
  void OnDestroy() override { enabledSubscriptions.Clear(); }
  void OnAvatars(const Ref<CrudDataUserAvatar>& push);
  void OnPromotions(const Ref<CrudUserPromotionData>& push);

  Subscriptions enabledSubscriptions;
};

}  // namespace tarvil::shop_tools
