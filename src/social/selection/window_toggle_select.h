#pragma once

#include "engine/async/cancellation.h"
#include "engine/ui/graphics/image.h"
#include "ui/windows/modal_window.h"

namespace tarvil::social {

struct WindowToggleItemData {
  /// The key that the window returns for it.
  String enumName;
  String localizedLabel;
  Ref<Sprite> spriteItem;
};

/// One choice of a `WindowToggleSelect`.
class WindowToggleScrollerItem : public Component {
 public:
  void SetInfo(const WindowToggleItemData& data);
  void UpdateInfo(const WindowToggleItemData& data);
  void ShowImage(bool show) { imageToggle->sceneObject->SetActive(show); }
  void PressMy() { OnPressMy(this); }
  bool IsOn() const { return toggle->IsActiveSelf(); }
  void SetOn(bool isOn) { toggle->SetActive(isOn); }

  Handle<Image> imageToggle;
  Handle<SceneObject> toggle;
  Handle<Text> labelName;
  Callback<Handle<WindowToggleScrollerItem>> OnPressMy;
  WindowToggleItemData ItemData;
};

/// A window in which the player picks one of a few items.
class WindowToggleSelect : public Component {
 public:
  /// Makes one item a frame, and the player may choose meanwhile: set `OnSelect` first.
  Task<> ShowWindow(List<WindowToggleItemData> items, bool showImages, String focusKey);
  void SetHeaderText(const String& text) { headerText->SetText(text); }

  void OnPressToggle(const Handle<WindowToggleScrollerItem>& pressed);
  void PressSelect();
  void PressClose();

  Handle<ui::ModalWindow> modalWindow;
  Handle<SceneObject> rootContent;
  Handle<WindowToggleScrollerItem> itemTemplate;
  Handle<Text> headerText;
  Callback<> OnClose;
  Callback<String> OnSelect;

 private:
  List<Handle<WindowToggleScrollerItem>> togglesItems;
  CancellationSource latestFill;
};

}  // namespace tarvil::social
