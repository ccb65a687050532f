/*
 * Ties developer controls to `SavedSettings`. `DebugModeUI` mirrors one saved flag in an
 * observable, and saves it when the flag changes from the scene's side. `SettingsDeveloperModeUI`
 * finds fields by name through reflection, makes a control for each, and keeps a `Prop` whose
 * `Read` fills the control and whose `Write` stores what the control shows. Both compare before
 * they save, which keeps a value that came from the settings from being saved again.
 */
#include "shop_tools/developer/debug_mode_ui.h"

#include "engine/reflect/reflect.h"
#include "engine/ui/text/text.h"

namespace tarvil::shop_tools {

TARVIL_REFLECT(DebugModeUI, Component) {
  TARVIL_FIELDS(onDebug);
  TARVIL_PROPERTIES(Debug);
  TARVIL_METHODS(SwitchDebugMode, SetDebug);
}

TARVIL_REFLECT(SettingsDeveloperModeUI, Component) {
  TARVIL_FIELDS(itemsRoot, toggleTemplate, sliderTemplate);
  TARVIL_METHODS(LoadSettings);
}

void DebugModeUI::OnEnable() {
  // `OnDisable` clears this subscription, so enabling again does not add a second one. Those made
  // in `OnStart` are not cleared there.
  enabledSubscriptions += SavedSettings::InstanceProp().Subscribe({this, &DebugModeUI::OnSettings});
}

void DebugModeUI::OnStart() {
  subscriptions += debug.Subscribe({this, [this](bool value) { onDebug.Invoke(value); }});
  subscriptions += debug.Subscribe({this, &DebugModeUI::OnFlag});
}

void DebugModeUI::OnFlag(bool value) {
  const Ref<SavedSettings> settings = SavedSettings::Instance();
  // When the flag was set by `OnSettings`, the settings already hold this value; without this
  // check, loading them would cause a save.
  if (settings->debug == value) return;
  settings->debug = value;
  SavedSettings::Save(settings);
}

namespace {

// The settings that tune how scenes are kept and switched, in the order of their controls.
constexpr std::array kSwitches{"useDynamicResolution", "preloadAllScenes", "keepAllScenesInMemory",
                               "alwaysUnloadScenes", "smoothTransitionBetweenActiveScenes"};
struct SliderField {
  const char* name;
  float min;
  float max;
};
// Name, lowest and highest value. The names here and in `kSwitches` must be those of
// `SavedSettings` fields, float here and bool there, or registering them fails.
constexpr std::array kSliders{
    SliderField{"sceneTransitionInTime", 0.25f, 5},
    SliderField{"sceneTransitionOutTime", 0.25f, 5},
    SliderField{"sceneTransitionInPauseTime", 0, 5},
    SliderField{"sceneTransitionOutPauseTime", 0, 5},
};

// Pairs the address with its type and owns nothing, so `settings` must outlive the result.
Instance SettingsInstance(SavedSettings& settings) { return {&TypeOf<SavedSettings>(), &settings}; }

}  // namespace

void SettingsDeveloperModeUI::OnStart() {
  for (const char* name : kSwitches) RegisterBoolProperty(name);
  for (const auto& [name, min, max] : kSliders) RegisterFloatProperty(name, min, max);
  // Comes last because it fills only the controls already in `props`; until then they show the
  // templates' values.
  LoadSettings();
}

void SettingsDeveloperModeUI::RegisterBoolProperty(const String& name) {
  const auto [control, prop] = RegisterProperty(
      name, toggleTemplate,
      [](const Handle<SceneObject>& made) { return Value::Of(made->GetComponent<Toggle>()->IsOn()); },
      [](const Handle<SceneObject>& made, const Value& value) {
        made->GetComponent<Toggle>()->SetOn(value.As<bool>());
      });
  // The handler holds a share of `prop`, so it stays valid for as long as the subscription does.
  controlSubscriptions +=
      control->GetComponent<Toggle>()->onValueChanged.Subscribe({this, [this, prop](bool) { OnPropChanged(prop); }});
}

void SettingsDeveloperModeUI::RegisterFloatProperty(const String& name, float min, float max) {
  const auto [control, prop] = RegisterProperty(
      name, sliderTemplate,
      [](const Handle<SceneObject>& made) { return Value::Of(made->GetComponentInChildren<Slider>()->GetValue()); },
      [](const Handle<SceneObject>& made, const Value& value) {
        made->GetComponentInChildren<Slider>()->SetValue(value.As<float>());
      });
  const Handle<Slider> slider = control->GetComponentInChildren<Slider>();
  // Set before subscribing, so that if the range alters the template's value, the change does not
  // reach `OnPropChanged` and overwrite the saved one.
  slider->SetRange(min, max);
  controlSubscriptions += slider->onValueChanged.Subscribe({this, [this, prop](float) { OnPropChanged(prop); }});
}

std::pair<Handle<SceneObject>, std::shared_ptr<SettingsDeveloperModeUI::Prop>>
SettingsDeveloperModeUI::RegisterProperty(const String& name, const Handle<SceneObject>& templateObject,
                                          std::function<Value(const Handle<SceneObject>&)> readControl,
                                          std::function<void(const Handle<SceneObject>&, const Value&)> writeControl) {
  // Checked before anything is made, so an unknown name throws without leaving a stray control
  // under `itemsRoot`.
  const Member* field = TypeOf<SavedSettings>().FindMember(name);
  if (!field || !field->IsField()) throw std::logic_error("SavedSettings has no field " + std::string(name));
  const Handle<SceneObject> control = Instantiate(templateObject, itemsRoot);
  // Lets the template itself stay inactive in the scene.
  control->SetActive(true);
  control->name = name;
  if (const Handle<Text> label = control->GetComponentInChildren<Text>()) label->SetText(name);
  auto prop = CreateProp(*field, control, std::move(readControl), std::move(writeControl));
  props.push_back(prop);
  return {control, prop};
}

std::shared_ptr<SettingsDeveloperModeUI::Prop> SettingsDeveloperModeUI::CreateProp(
    const Member& field, const Handle<SceneObject>& control,
    std::function<Value(const Handle<SceneObject>&)> readControl,
    std::function<void(const Handle<SceneObject>&, const Value&)> writeControl) {
  auto prop = std::make_shared<Prop>();
  // `field` is captured by reference and so must outlive the prop; it belongs to the type's
  // description, not to a settings object. The settings come in as an argument, so one prop works
  // with whichever instance is current.
  prop->Read = [&field, control, writeControl](SavedSettings& settings) {
    writeControl(control, field.Get(SettingsInstance(settings)));
  };
  prop->Write = [&field, control, readControl](SavedSettings& settings) {
    const Value shown = readControl(control);
    const Value stored = field.Get(SettingsInstance(settings));
    // The control's type picks the comparison: bool for a toggle, float for a slider. A slider
    // showing 2.5 over a stored 2.5 ends here; moved to 3, it stores 3 and saves.
    const bool same =
        shown.Is<bool>() ? shown.As<bool>() == stored.As<bool>() : shown.As<float>() == stored.As<float>();
    if (same) return;
    field.Set(SettingsInstance(settings), shown);
    SettingsChanged();
  };
  return prop;
}

void SettingsDeveloperModeUI::LoadSettings() {
  const Ref<SavedSettings> settings = SavedSettings::Instance();
  for (const auto& prop : props) prop->Read(*settings);
}

void SettingsDeveloperModeUI::OnPropChanged(const std::shared_ptr<Prop>& prop) {
  // Asks for the instance at each change instead of keeping one from `OnStart`.
  prop->Write(*SavedSettings::Instance());
}

}  // namespace tarvil::shop_tools
