/*
 * Names the fields of the shop and manifest records, which lets them be read from JSON.
 */
#include "core/server_data/server_resources.h"

namespace tarvil::inline core {

TARVIL_RECORD(Price, Record, type, amount)
TARVIL_RECORD(ShopProduct, Record, id, product, name, image, price)
TARVIL_RECORD(ManifestEntriesData, Record, name, hash, size, url)
TARVIL_RECORD(ResourcesManifestData, Record, entries)

}  // namespace tarvil::inline core
