#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <typeinfo>

#include "core/services/service.h"
#include "network/client/network_controller.h"

namespace tarvil::inline core {

template <class T>
concept ServiceClass = std::derived_from<T, IService> && std::derived_from<T, Tracked>;

/// Where the client's long-lived objects are made and found. They last as long as the world. Main thread only.
///
/// Start-up makes the network controller (`Network()`), then the services of the application's list. While it runs, a
/// service finds only those before it. A test sets no list, and adds just the services that it needs.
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

  /// For the few that everything relies on: a test need not add them.
  template <ServiceClass T>
  static T& GetOrCreate() {
    InitServices();
    const Handle<T> service = Get<T>();
    return service ? *service : *Create<T>();
  }

  /// A modal message is shown in the question window; any other is dropped.
  static void SystemMessage(const String& message, bool isModal);
  /// Set by the service that has the question window.
  static inline Callback<String> showModalMessage;

 private:
  static Tracked* Find(const std::type_info& type);
  static void Register(Tracked& service);
  static void Own(std::shared_ptr<Tracked> service);
};

}  // namespace tarvil::inline core
