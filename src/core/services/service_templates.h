#pragma once

#include "engine/assets/asset.h"
#include "engine/base/core/type_name.h"
#include "engine/scene/component.h"

namespace tarvil::inline core {

/// The list of ready-made service objects, and the ways to make a service that is a component:
///
///     Services::Add(ServiceTemplates::CreateServiceFromTemplate<UiService>());
class ServiceTemplates : public Asset {
 public:
  static constexpr std::string_view kPathInResourceFolder = "ServiceTemplates";

  /// Absent, with an error logged, when the list cannot be loaded.
  static Ref<ServiceTemplates> Templates();

  /// The first template whose root has a component of exactly that class.
  template <std::derived_from<Component> T>
  static Handle<T> FindTemplateByType() {
    return FindTemplate(typeid(T)).template As<T>();
  }

  /// A persistent copy of the template. Without one, it warns and makes a bare component.
  template <std::derived_from<Component> T>
  static Handle<T> CreateServiceFromTemplate() {
    if (const auto copy = CopyTemplate(typeid(T))) return copy.template As<T>();
    return SceneObject::CreatePersistent("T")->template AddComponent<T>();
  }

  template <std::derived_from<Component> T>
  static Handle<T> CreateServiceByTypeDontDestroy() {
    return SceneObject::CreatePersistent("@" + ShortTypeName(typeid(T)))->template AddComponent<T>();
  }

  List<Handle<SceneObject>> listTemplates;

 private:
  static Handle<Component> FindTemplate(const std::type_info& type);
  static Handle<Component> CopyTemplate(const std::type_info& type);
};

}  // namespace tarvil::inline core
