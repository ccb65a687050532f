#pragma once

#include "engine/base/core/errors.h"
#include "engine/scene/component.h"
#include "engine/ui/input/pointer.h"

namespace tarvil::inline engine {

/// The object's first enabled component that implements the interface.
template <class Handler>
Handler* HandlerOn(const SceneObject& object) {
  for (const auto& component : object.ComponentSpan()) {
    if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled()) {
      return handler;
    }
  }
  return nullptr;
}

/// The nearest object, from this one upwards, that has one.
template <class Handler>
Handle<SceneObject> ReceiverOf(Handle<SceneObject> object) {
  while (object && !HandlerOn<Handler>(*object)) object = object->GetParent();
  return object;
}

/// Tells each of the object's handlers, any of which may change or destroy the object.
template <class Handler>
void Dispatch(Handle<SceneObject> object, void (Handler::*method)(const PointerEvent&), PointerEvent event) {
  for (size_t i = 0; object && i < object->ComponentSpan().size(); ++i) {
    const std::shared_ptr<Component> component = object->ComponentSpan()[i];
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->IsActiveAndEnabled()) Guarded([&] { (handler->*method)(event); });
  }
}

}  // namespace tarvil::inline engine
