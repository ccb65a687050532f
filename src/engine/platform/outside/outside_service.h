#pragma once

#include <memory>
#include <utility>

namespace tarvil::inline engine {

/// The base of an interface to something outside the game. It holds the implementation in use, at first a `Default`:
///
///     GamesAccount::Get().IsInstalled();
///     GamesAccount::Use<LocalGamesAccount>().installed = true;
///
/// Main thread only.
template <class Interface, class Default>
class OutsideService {
 public:
  virtual ~OutsideService() = default;

  static Interface& Get() {
    if (!current) Use<Default>();
    return *current;
  }

  /// Puts a new implementation in place of the one in use.
  template <class Implementation, class... Args>
  static Implementation& Use(Args&&... arguments) {
    current = std::make_unique<Implementation>(std::forward<Args>(arguments)...);
    return static_cast<Implementation&>(*current);
  }

 private:
  static inline std::unique_ptr<Interface> current;
};

}  // namespace tarvil::inline engine
