#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/controls/toggle.h"
#include "engine/ui/text/text.h"

namespace tarvil::inline engine {

/// A choice of one text from a list that opens on a press.
class Dropdown : public Control {
 public:
  List<String> GetOptions() const { return options.Copy(); }
  void SetOptions(List<String> texts);
  void AddOption(String text);
  /// Also puts the value back to 0, without the event.
  void ClearOptions() { SetOptions({}); }

  /// The index of the chosen option.
  int32_t GetValue() const { return value; }
  void SetValue(int32_t index) { Set(index, Notify::Yes); }
  void SetValueWithoutNotify(int32_t index) { Set(index, Notify::No); }

  bool IsOpen() const { return list && list->sceneObject->IsActiveSelf(); }
  void Open();
  void Close();

  void OnPointerClick(const PointerEvent& event) override;

  Handle<Text> caption;
  /// Hidden until it opens under the control, or above when there is no room.
  Handle<RectTransform> list;
  /// A hidden row in the list, copied for each option.
  Handle<Toggle> itemTemplate;
  float maxListHeight = 300;
  SignalInt onValueChanged;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(int32_t index, Notify notify);
  void AddItem(int32_t index);
  void PlaceList();
  void ShowCaption();

  List<String> options;
  int32_t value = 0;
  std::vector<Handle<SceneObject>> items;
};

}  // namespace tarvil::inline engine
