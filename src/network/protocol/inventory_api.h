/*
 * Binds the inventory command names to their parameter and reply records, and does the same for
 * the events that report inventory changes. The armor and rifle commands largely mirror each
 * other, so a change to one side usually has a counterpart on the other. EachCommand lists the
 * commands under "inventoryApi" and EachEvent the events under "inventory". The identifiers are
 * used only in C++; the quoted string is the name that goes into the catalogue, and the two often
 * differ in word order.
 */
#pragma once

#include "network/client/network_controller.h"
#include "network/records/common.h"
#include "network/records/items/catalogue.h"
#include "network/records/items/insignias.h"
#include "network/records/items/inventory.h"
#include "network/records/items/smart_modules.h"
#include "network/records/metagame/daily.h"

namespace tarvil::inline network {

namespace ClientApi::inventoryApi {
// Takes no parameters and has a single UserInventoryData as its reply, while most of the commands
// that change the inventory are typed NoReply.
inline constexpr ApiMethod<NoParams, UserInventoryData> get{"inventory.get"};
// Not the same command as armor_component_buyout: this one is under "inventory.upgrade." and takes
// a StringValueParam, the other is under "inventory.armor.component." and takes a ComponentParam.
inline constexpr ApiMethod<StringValueParam, NoReply> armorBuyout{"inventory.upgrade.armor.buyout"};
inline constexpr ApiMethod<StringValueParam, NoReply> armorClaim{"inventory.upgrade.armor.claim"};
// Buying an addon takes a StringNameParam, but installing it takes an AddonParam. Camos follow the
// same pattern with CamoParam.
inline constexpr ApiMethod<StringNameParam, NoReply> armor_addon_buy{"inventory.armor.addon.buy"};
inline constexpr ApiMethod<AddonParam, NoReply> armor_addon_install{"inventory.armor.addon.install"};
inline constexpr ApiMethod<StringNameParam, NoReply> armor_buy{"inventory.armor.buy"};
inline constexpr ApiMethod<StringNameParam, NoReply> armor_camo_buy{"inventory.armor.camo.buy"};
inline constexpr ApiMethod<CamoParam, NoReply> armor_camo_install{"inventory.armor.camo.install"};
// Buy, buyout and install of a component share one signature, ComponentParam in and NoReply out,
// so the name string alone separates them and a swapped string would still compile.
inline constexpr ApiMethod<ComponentParam, NoReply> armor_component_buy{"inventory.armor.component.buy"};
inline constexpr ApiMethod<ComponentParam, NoReply> armor_component_buyout{"inventory.armor.component.buyout"};
inline constexpr ApiMethod<ComponentParam, NoReply> armor_component_install{"inventory.armor.component.install"};
inline constexpr ApiMethod<StringNameParam, NoReply> armor_set_active{"inventory.armor.set_active"};
inline constexpr ApiMethod<NoParams, UserArmorSmartList> inventory_armor_smart_list{"inventory.armor.smart.list"};
inline constexpr ApiMethod<StringNameParam, NoReply> inventory_armor_smart_buy{"inventory.armor.smart.buy"};
// Armor and rifle setups have request types of their own, unlike the smart buy commands, which
// both take a StringNameParam.
inline constexpr ApiMethod<ArmorSmartSetupRequest, NoReply> inventory_armor_smart_setup{"inventory.armor.smart.setup"};
// The rifle half starts here and repeats the armor signatures with "rifle" in the names; the types
// differ for the smart list and the smart setup.
inline constexpr ApiMethod<StringNameParam, NoReply> rifle_addon_buy{"inventory.rifle.addon.buy"};
inline constexpr ApiMethod<AddonParam, NoReply> rifle_addon_install{"inventory.rifle.addon.install"};
inline constexpr ApiMethod<StringNameParam, NoReply> rifle_buy{"inventory.rifle.buy"};
inline constexpr ApiMethod<StringNameParam, NoReply> rifle_camo_buy{"inventory.rifle.camo.buy"};
inline constexpr ApiMethod<CamoParam, NoReply> rifle_camo_install{"inventory.rifle.camo.install"};
// The rifle counterpart of armorBuyout, again with StringValueParam and not the StringNameParam
// that rifle_buy takes. The two parameter types are distinct and cannot be exchanged.
inline constexpr ApiMethod<StringValueParam, NoReply> rifleBuyout{"inventory.upgrade.rifle.buyout"};
inline constexpr ApiMethod<StringValueParam, NoReply> rifleClaim{"inventory.upgrade.rifle.claim"};
inline constexpr ApiMethod<ComponentParam, NoReply> rifle_component_buy{"inventory.rifle.component.buy"};
inline constexpr ApiMethod<ComponentParam, NoReply> rifle_component_buyout{"inventory.rifle.component.buyout"};
inline constexpr ApiMethod<ComponentParam, NoReply> rifle_component_install{"inventory.rifle.component.install"};
inline constexpr ApiMethod<StringNameParam, NoReply> rifle_set_active{"inventory.rifle.set_active"};
inline constexpr ApiMethod<NoParams, UserRifleSmartList> inventory_rifle_smart_list{"inventory.rifle.smart.list"};
inline constexpr ApiMethod<StringNameParam, NoReply> inventory_rifle_smart_buy{"inventory.rifle.smart.buy"};
inline constexpr ApiMethod<RifleSmartSetupRequest, NoReply> inventory_rifle_smart_setup{"inventory.rifle.smart.setup"};
// From here on the names start with "model." and the commands take no parameters. They still
// belong to this namespace, so the catalogue lists this one as "inventoryApi/model.rifles" and not
// under "model".
inline constexpr ApiMethod<NoParams, ModelRiflesReply> model_rifles{"model.rifles"};
inline constexpr ApiMethod<NoParams, ModelArmorReply> model_armor{"model.armor"};
inline constexpr ApiMethod<NoParams, ModelArmorCamoReply> model_armor_camo{"model.armor.camo"};
inline constexpr ApiMethod<NoParams, ModelRifleCamoReply> model_rifles_camo{"model.rifles.camo"};
inline constexpr ApiMethod<NoParams, ModelArmorAddonReply> model_armor_addons{"model.armor.addons"};
inline constexpr ApiMethod<NoParams, ModelRifleAddonReply> model_rifles_addons{"model.rifles.addons"};
// The string does not follow from the identifier get_armor_smart. It must be kept as written,
// since it is the name under which the command is catalogued.
inline constexpr ApiMethod<NoParams, ArmorSmartModel> get_armor_smart{"model.armor.smart"};
// Uses the singular "model.rifle.", whereas the other rifle model commands use "model.rifles", so
// the names cannot be built from one common prefix.
inline constexpr ApiMethod<NoParams, RifleSmartModel> get_rifle_smart{"model.rifle.smart"};
}  // namespace ClientApi::inventoryApi

namespace ClientEvents::inventory {
// The one name in this group that starts with "event."; the others are the bare identifier.
// ClientEvents::daily has a daily_reward too, so code that opens both namespaces in one scope has
// to qualify the name.
inline constexpr ApiEvent<DailyRewardData> daily_reward{"event.daily.login_reward"};
inline constexpr ApiEvent<CrudDataUserArmor> crud_user_armor{"crud_user_armor"};
inline constexpr ApiEvent<CrudDataUserArmorComponent> crud_user_armor_component{"crud_user_armor_component"};
// The delivery of a component is a separate event with its own record, next to the event for the
// component itself; a handler for one does not cover the other.
inline constexpr ApiEvent<CrudDataUserArmorComponentDelivery> crud_user_armor_component_delivery{
    "crud_user_armor_component_delivery"};
inline constexpr ApiEvent<CrudDataUserArmorAddon> crud_user_armor_addon{"crud_user_armor_addon"};
// Addons and camos each have two events, one for the item and one for its installed state, with
// different record types.
inline constexpr ApiEvent<CrudDataUserArmorAddonInstalled> crud_user_armor_addon_installed{
    "crud_user_armor_addon_installed"};
inline constexpr ApiEvent<CrudDataUserArmorCamo> crud_user_armor_camo{"crud_user_armor_camo"};
inline constexpr ApiEvent<CrudDataUserArmorCamoInstalled> crud_user_armor_camo_installed{
    "crud_user_armor_camo_installed"};
// The smart setup and the smart level also arrive as separate events, here for armor and further
// down for rifles.
inline constexpr ApiEvent<CrudDataUserArmorSmartSetupData> crud_user_armor_smart_setup{"crud_user_armor_smart_setup"};
inline constexpr ApiEvent<CrudDataUserArmorSmartLevelData> crud_user_armor_smart_level{"crud_user_armor_smart_level"};
inline constexpr ApiEvent<CrudDataUserRifle> crud_user_rifle{"crud_user_rifle"};
inline constexpr ApiEvent<CrudDataUserRifleComponent> crud_user_rifle_component{"crud_user_rifle_component"};
inline constexpr ApiEvent<CrudDataUserRifleComponentDelivery> crud_user_rifle_component_delivery{
    "crud_user_rifle_component_delivery"};
inline constexpr ApiEvent<CrudDataUserRifleAddon> crud_user_rifle_addon{"crud_user_rifle_addon"};
inline constexpr ApiEvent<CrudDataUserRifleAddonInstalled> crud_user_rifle_addon_installed{
    "crud_user_rifle_addon_installed"};
inline constexpr ApiEvent<CrudDataUserRifleCamo> crud_user_rifle_camo{"crud_user_rifle_camo"};
inline constexpr ApiEvent<CrudDataUserRifleCamoInstalled> crud_user_rifle_camo_installed{
    "crud_user_rifle_camo_installed"};
inline constexpr ApiEvent<CrudDataUserRifleSmartSetupData> crud_user_rifle_smart_setup{"crud_user_rifle_smart_setup"};
inline constexpr ApiEvent<CrudDataUserRifleSmartLevelData> crud_user_rifle_smart_level{"crud_user_rifle_smart_level"};
// Insignias have a single event, with no armor or rifle variant.
inline constexpr ApiEvent<CrudUserInsigniaData> crud_user_insignia{"crud_user_insignia"};
}  // namespace ClientEvents::inventory

}  // namespace tarvil::inline network
