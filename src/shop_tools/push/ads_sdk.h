#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace tarvil::shop_tools {

/// The application keys of an advertising service. Empty here: no such service is started.
class AdsSdkConfig : public Asset {
 public:
  String googleAppKey;
  String appleAppKey;
};

/// Carries the advertising keys for a build that starts an advertising service; the first one in the process counts.
class InitializeAdsSdk : public Component {
 public:
  void InitAds() const;

  Ref<AdsSdkConfig> adsSdkConfig;
  static inline bool isInit = false;

 private:
  void OnCreate() override;
};

}  // namespace tarvil::shop_tools
