#pragma once

namespace tarvil::inline core {

/// Marks a class that `Services` can hold. It is a `Component` too, or else derives from `Tracked`.
class IService {
 public:
  virtual ~IService() = default;
};

/// A service that needs a second step, once all the others exist.
class IServiceInit : public IService {
 public:
  virtual void Init() = 0;
};

}  // namespace tarvil::inline core
