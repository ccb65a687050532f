/*
 * Gives kinds of reward their widgets, which pass the part to be shown on to their bindings.
 * `RewardUIFactory` matches the enum name of `GetType` against the reward's `type`, and
 * `RewardUIView` then calls `Set` on a pooled copy. Apart from `RewardUIUndefined` and
 * `ProductUI`, the widgets read the reward without a test, so `Set` needs one that is present.
 */
#pragma once

#include "metagame/rewards/reward_ui.h"

namespace tarvil::metagame {

// Stands for `none`, so `Set` leaves the reward unread and fires no event.
class RewardUIUndefined : public RewardUI {
 public:
  ProductType GetType() const override { return ProductType::none; }
  void Set(const Ref<RewardInfo>& /*reward*/) override {}
};

class RewardUIGold : public RewardUI {
 public:
  ProductType GetType() const override { return ProductType::gold; }
  void Set(const Ref<RewardInfo>& reward) override { onGold.Invoke(reward->amount); }

  ui::UniEventInt onGold;
};

class RewardUICrystals : public RewardUI {
 public:
  ProductType GetType() const override { return ProductType::crystals; }
  void Set(const Ref<RewardInfo>& reward) override { onCrystalsChanged.Invoke(reward->amount); }

  ui::UniEventInt onCrystalsChanged;
};

class RewardUIAllBonuses : public RewardUI {
 public:
  ProductType GetType() const override { return ProductType::all_game_bonuses; }
  void Set(const Ref<RewardInfo>& reward) override { onCountChange.Invoke(reward->amount); }

  ui::UniEventInt onCountChange;
};

class RewardUIBonuses : public RewardUI {
 public:
  ProductType GetType() const override { return ProductType::game_bonus; }
  void Set(const Ref<RewardInfo>& reward) override;

  ui::UniEventString onBonusNameChanged;
  ui::UniEventInt onBonusCountChanged;
};

class RewardUIRndItemTier : public RewardUI {
 public:
  ProductType GetType() const override { return ProductType::random_item_tier; }
  // The number sent is the tier; `amount` is not shown for this kind.
  void Set(const Ref<RewardInfo>& reward) override { onTierChange.Invoke(reward->tier); }

  ui::UniEventInt onTierChange;
};

class RewardUIInsignia : public RewardUI {
 public:
  ProductType GetType() const override { return ProductType::insignia; }
  void Set(const Ref<RewardInfo>& reward) override;

  /// In lower case, as the pictures are named.
  ui::UniEventString onInsigniaIdChanged;
};

/// For any other product: it hands the whole reward to its bindings.
class ProductUI : public RewardUI {
 public:
  // The type comes from a field, so this one class can serve several templates, each set to its
  // own product.
  ProductType GetType() const override { return productType; }
  void Set(const Ref<RewardInfo>& reward) override { rewardInfoProp.SetValue(reward); }

  ProductType productType = ProductType::none;
  UniPropertyRewardInfo rewardInfoProp;
};

}  // namespace tarvil::metagame
