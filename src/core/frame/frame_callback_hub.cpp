#include "core/frame/frame_callback_hub.h"

#include <algorithm>

#include "engine/reflect/reflect.h"

namespace tarvil::inline core {
namespace {

Handle<FrameCallbackHub> instance;

}  // namespace

TARVIL_REFLECT(FrameCallbackHub, Component) {}

Handle<FrameCallbackHub> FrameCallbackHub::CreateInstanceIfNeed() {
  if (!instance) instance = SceneObject::CreatePersistent("FrameCallbackHub")->AddComponent<FrameCallbackHub>();
  return instance;
}

bool FrameCallbackHub::AddListener(Callback<> listener) {
  auto& listeners = CreateInstanceIfNeed()->listListeners;
  if (!listener || std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) return false;
  listeners.push_back(std::move(listener));
  instance->listenersChanged = true;
  return true;
}

bool FrameCallbackHub::RemoveListener(const Callback<>& listener) {
  if (!instance || std::erase(instance->listListeners, listener) == 0) return false;
  instance->listenersChanged = true;
  return true;
}

void FrameCallbackHub::RemoveAllListeners() {
  if (!instance) return;
  instance->listListeners.clear();
  instance->listenersChanged = true;
}

void FrameCallbackHub::OnUpdate() {
  std::erase_if(listListeners, [](const Callback<>& listener) { return !listener; });
  listenersChanged = false;
  for (size_t i = 0; i < listListeners.size() && !listenersChanged; ++i) Guarded(Callback<>(listListeners[i]));
  onUpdate.Invoke();
}

}  // namespace tarvil::inline core
