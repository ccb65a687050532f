#pragma once

#include "engine/scene/component.h"

namespace tarvil::content {

/// The root of a rifle or a soldier that comes from a bundle.
class AssetBundleModel : public Component {
 public:
  /// The catalogue that it was loaded through. The loader sets it.
  String nameBundle;
  int32_t skinIndex = 0;
  /// For a rifle, the server's name.
  String nameModel;
};

}  // namespace tarvil::content
