#pragma once

#include "standin/lobby/commands.h"

namespace tarvil::standin {

void AddShopCommands(Commands& commands);
void PushShop(Realm& realm, const Player& player);
/// The resource "shop_products".
Json ShopProducts(const World& world);

}  // namespace tarvil::standin
