#pragma once

#include "core/settings/saved_settings.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"

namespace tarvil::shop_tools {

/// The developer switch: the saved `debug` setting as a flag that scene objects follow through `onDebug`.
class DebugModeUI : public Component {
 public:
  void SwitchDebugMode() { debug.Set(!debug.Get()); }
  bool GetDebug() const { return debug.Get(); }
  void SetDebug(bool value) { debug.Set(value); }

  Observable<bool> debug{false};
  SignalBool onDebug;

 private:
  void OnEnable() override;
  void OnDisable() override { enabledSubscriptions.Clear(); }
  void OnStart() override;
  void OnSettings(const Ref<SavedSettings>& settings) { debug.Set(settings->debug); }
  void OnFlag(bool value);

  Subscriptions enabledSubscriptions;
  Subscriptions subscriptions;
};

/// One switch or slider for each setting that tunes how scenes are loaded and switched, labelled with its name.
class SettingsDeveloperModeUI : public Component {
 public:
  struct Prop {
    std::function<void(SavedSettings&)> Read;
    std::function<void(SavedSettings&)> Write;
  };

  void RegisterBoolProperty(const String& name);
  void RegisterFloatProperty(const String& name, float min, float max);
  /// Makes a control from `templateObject` for the field `name`.
  std::pair<Handle<SceneObject>, std::shared_ptr<Prop>> RegisterProperty(
      const String& name, const Handle<SceneObject>& templateObject,
      std::function<Value(const Handle<SceneObject>&)> readControl,
      std::function<void(const Handle<SceneObject>&, const Value&)> writeControl);
  void LoadSettings();
  void OnPropChanged(const std::shared_ptr<Prop>& prop);
  static void SettingsChanged() { SavedSettings::Save(); }

  Handle<SceneObject> itemsRoot;
  Handle<SceneObject> toggleTemplate;
  Handle<SceneObject> sliderTemplate;
  std::vector<std::shared_ptr<Prop>> props;

 private:
  void OnStart() override;
  static std::shared_ptr<Prop> CreateProp(const Member& field, const Handle<SceneObject>& control,
                                          std::function<Value(const Handle<SceneObject>&)> readControl,
                                          std::function<void(const Handle<SceneObject>&, const Value&)> writeControl);

  Subscriptions controlSubscriptions;
};

}  // namespace tarvil::shop_tools
