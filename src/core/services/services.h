#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "core/services/service.h"
#include "network/client/network_controller.h"

namespace tarvil::inline core {

template <class T>
concept ServiceClass = std::derived_from<T, IService> && std::derived_from<T, Tracked>;

/// Where the client's long-lived objects are made and found. They last as long as the world. Main thread only.
///
/// Start-up makes the game state and the server's addresses, the network controller (`Network()`), then the objects
/// and services of the application's list. While it runs, a service finds only those registered before it. A test
/// sets no list, and adds just the services that it needs.
class Services {
 public:
  /// Names the function that makes the services, in order. The first use of the registry then starts it up.
  static void SetStartUp(std::function<void()> createServices);
  /// Later calls do nothing.
  static void InitServices();
  /// Calls `Init` on each `IServiceInit`, in the order of registration. Start-up ends with this.
  static void PostInitServices();
  /// Destroys the services, last first, and the network controller. The end of the world does so too.
  static void Reset();

  /// The service of exactly that class; unset when there is none.
  template <class T>
  static Handle<T> Get() {
    return static_cast<T*>(Find(typeid(T)));
  }

  /// The registered services, in the order of registration.
  static std::vector<Handle<Tracked>> All();

  /// Registers it under the class it was made as. When that class has a service already, the first stays.
  template <ServiceClass T>
  static Handle<T> Add(Handle<T> service) {
    Register(*service);
    return service;
  }
  /// Makes, owns and registers a service that is no component. `ServiceTemplates` makes the others.
  template <ServiceClass T, class... Args>
  static Handle<T> Create(Args&&... args) {
    InitServices();
    const auto service = std::make_shared<T>(std::forward<Args>(args)...);
    Own(service);
    return Add(Handle<T>(service.get()));
  }

  /// For the few objects that everything relies on (the game state, the server's addresses, the account relay): made
  /// on first use and kept as long as the services, but not registered, so `Get` does not find them unless they are
  /// added too. Start-up makes them first; a test need not.
  template <ServiceClass T>
  static T& GetOrCreate() {
    InitServices();
    if (Tracked* kept = FindKept(typeid(T))) return static_cast<T&>(*kept);
    auto object = std::make_shared<T>();
    T& made = *object;
    Keep(typeid(T), std::move(object));
    return made;
  }
  /// The kept object of exactly that class, without making one; unset when there is none.
  template <class T>
  static Handle<T> GetKept() {
    return static_cast<T*>(FindKept(typeid(T)));
  }

  /// A modal message is shown in the question window; any other is dropped.
  static void SystemMessage(const String& message, bool isModal);
  /// Set by the service that has the question window.
  static inline Callback<String> showModalMessage;

 private:
  static Tracked* Find(const std::type_info& type);
  static void Register(Tracked& service);
  static void Own(std::shared_ptr<Tracked> service);
  static Tracked* FindKept(const std::type_info& type);
  static void Keep(const std::type_info& type, std::shared_ptr<Tracked> object);
};

}  // namespace tarvil::inline core
