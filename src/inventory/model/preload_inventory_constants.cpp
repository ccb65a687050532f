/*
 * Loads the catalogue from the server, one list after another, and derives the maxima and the
 * sorted names from it. Callers of `LoadModelsDataFromServer` share one task, which fills the
 * lists, computes the maxima and sets `IsValid` last. During a load, or after a failed one, some
 * lists can be filled and others not, so only `IsValid` tells that the load went through.
 */
#include "inventory/model/preload_inventory_constants.h"

#include "engine/async/waits.h"
#include "inventory/model/inventory_max_values_calculator.h"
#include "network/client/network_controller.h"
#include "network/protocol/inventory_api.h"

namespace tarvil::inventory {
namespace {

namespace api = ClientApi::inventoryApi;

/// Lets the first requests after sign-in go ahead.
constexpr double kStartDelaySeconds = 1;

// A reply without data gives an absent list and no error.
template <class Reply>
Task<decltype(Reply::list)> FetchList(ApiMethod<NoParams, Reply> method) {
  const auto reply = co_await Network().SendAsync(method);
  // Ends the whole load: `IsValid` stays false, and the next call of `LoadModelsDataFromServer`
  // starts again.
  if (reply.HasError()) throw reply.error->GetErrorAsException();
  co_return reply.data ? reply.data->list : nullptr;
}

template <class T>
List<String> SortedEnabledNames(const List<Ref<T>>& records) {
  // The test for null comes first because an item without its stats arrives here as an absent
  // record.
  return SortedNames(records.Where([](const Ref<T>& record) { return record && record->enabled; }));
}

// False as well while the smart model is absent, so no item takes smart modules then.
bool Supports(const auto& smartModel, const String& name) {
  return smartModel && smartModel->smartSupportList.Any([&](const auto& item) { return item->name == name; });
}

}  // namespace

Task<> PreloadInventoryConstants::LoadModelsDataFromServer() {
  // A running load is joined and a successful one reused; only a failed load, or one never begun,
  // starts the requests.
  if (!loadTask.IsRunning() && !loadTask.Succeeded()) loadTask = GetModelsFromServer();
  return loadTask;
}

Task<> PreloadInventoryConstants::GetModelsFromServer() {
  IsValid = false;
  co_await DelayUnscaled(kStartDelaySeconds);
  // Each request waits for the one before it. Lists already stored stay, even when a later request
  // fails.
  ArmorAddonDataArray = co_await FetchList(api::model_armor_addons);
  RifleItemDataArray = co_await FetchList(api::model_rifles);
  ArmorItemDataArray = co_await FetchList(api::model_armor);
  ArmorCamDataArray = co_await FetchList(api::model_armor_camo);
  RifleCamoDataArray = co_await FetchList(api::model_rifles_camo);
  RifleAddonDataArray = co_await FetchList(api::model_rifles_addons);
  // Errors are not checked here, unlike in `FetchList`: a failed smart request does not stop the
  // load.
  RifleSmartModelData = (co_await Network().SendAsync(api::get_rifle_smart)).data;
  ArmorSmartModelData = (co_await Network().SendAsync(api::get_armor_smart)).data;
  // Needs both item lists, and must come before `IsValid` so that whoever sees it true also finds
  // the maxima.
  CalculateMaxValues();
  IsValid = true;
}

void PreloadInventoryConstants::CalculateMaxValues() {
  // Absent is not the same as empty. An empty list passes and gives maxima of 0, while an absent
  // one fails the load, which a later call can then repeat.
  if (RifleItemDataArray.IsNull() || ArmorItemDataArray.IsNull())
    ThrowNull("The catalogue lacks its rifles or armour.");
  MaxValuesRifleData = InventoryMaxValuesCalculator::CalculateMaxValue(RifleItemDataArray);
  MaxValuesArmorData = InventoryMaxValuesCalculator::CalculateMaxValue(ArmorItemDataArray);
}

List<String> PreloadInventoryConstants::GetSortedEnabledRifleByTierNames() const {
  // The name and the `enabled` flag belong to the stats record, so each item is first replaced by
  // its stats.
  return SortedEnabledNames(RifleItemDataArray.Select([](const Ref<RifleItemData>& item) { return item->rifle; }));
}

List<String> PreloadInventoryConstants::GetSortedEnabledArmorByTierNames() const {
  return SortedEnabledNames(ArmorItemDataArray.Select([](const Ref<ArmorItemData>& item) { return item->armor; }));
}

List<String> PreloadInventoryConstants::GetSortedEnabledRifleCamouflagesName() const {
  return SortedEnabledNames(RifleCamoDataArray);
}

List<String> PreloadInventoryConstants::GetSortedEnabledArmorCamouflagesName() const {
  return SortedEnabledNames(ArmorCamDataArray);
}

bool PreloadInventoryConstants::IsSmartRifle(const String& name) const { return Supports(RifleSmartModelData, name); }

bool PreloadInventoryConstants::IsSmartArmor(const String& name) const { return Supports(ArmorSmartModelData, name); }

}  // namespace tarvil::inventory
