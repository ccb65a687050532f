/*
 * Checks, once in the process, that the component has its configuration, and throws if it is
 * missing.
 */
#include "shop_tools/push/ads_sdk.h"

#include "engine/base/core/errors.h"
#include "engine/reflect/reflect.h"

namespace tarvil::shop_tools {

TARVIL_REFLECT(AdsSdkConfig, Asset) { TARVIL_FIELDS(googleAppKey, appleAppKey); }
TARVIL_REFLECT(InitializeAdsSdk, Component) {
  TARVIL_FIELDS(adsSdkConfig);
  TARVIL_METHODS(InitAds);
}

void InitializeAdsSdk::OnCreate() {
  // The flag is static and set before the call, so later components return here even if the first
  // `InitAds` threw.
  if (std::exchange(isInit, true)) return;
  InitAds();
}

void InitializeAdsSdk::InitAds() const {
  if (!adsSdkConfig) throw std::logic_error("InitializeAdsSdk needs its adsSdkConfig");
}

}  // namespace tarvil::shop_tools
