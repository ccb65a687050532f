#pragma once

#include "network/records/metagame/shop.h"

namespace tarvil::inline core {

/// The name of a document that the server publishes, and the type that it parses to.
template <class T>
struct ServerResource {
  const char* EntryName;
};

/// `type` is the kind of currency.
struct Price : Record {
  String type;
  int32_t amount = 0;
};

struct ShopProduct : Record {
  int32_t id = 0;
  Ref<Product> product;
  String name;
  String image;
  Ref<Price> price;
};

struct ServerResources {
  static constexpr ServerResource<List<Ref<ShopProduct>>> shop_products{"shop_products"};
};

/// `hash` is a version stamp, not a checksum. The last segment of `url` names the file on the device.
struct ManifestEntriesData : Record {
  String name;
  String hash;
  int64_t size = 0;
  String url;
};

struct ResourcesManifestData : Record {
  List<Ref<ManifestEntriesData>> entries;
};

}  // namespace tarvil::inline core
