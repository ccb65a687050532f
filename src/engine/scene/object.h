#pragma once

#include <memory>

#include "engine/base/core/tracked.h"

namespace tarvil::inline engine {

/// What scene data can refer to: a scene object, a component or an asset.
class Object : public Tracked, public std::enable_shared_from_this<Object> {
 public:
  std::shared_ptr<const void> Pin() const final { return weak_from_this().lock(); }
};

}  // namespace tarvil::inline engine
