#pragma once

#include "core/images/images_collection.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/scrolling/looping_scroll.h"
#include "ui/tabs/tab_selector.h"
#include "ui/windows/wait_indicator.h"

namespace tarvil::shop_tools {

/// One picture of a `ScrollerInfinitySelect`. It grows while it is selected.
class ScrollerInfinitySelectItem : public Component {
 public:
  void SetInfo(String name, Ref<Sprite> sprite);
  void ShowSprite() { image->SetSprite(imageSprite); }
  // `isForced` gives it its size at once.
  void OnSelectThis(bool isForced) { SetSelected(true, isForced); }
  void OnUnselectThis(bool isForced) { SetSelected(false, isForced); }
  void UpdateScale(float scale) { rootItem->SetLocalScale(Vector3(scale)); }

  Handle<Image> image;
  Handle<SceneObject> imageFlameSelectRect;
  Handle<SceneObject> imageFlameUnselectRect;
  Handle<Toggle> imageSelectToggle;
  Handle<SceneObject> rootItem;
  float selectScale = 1;
  /// Scale a second.
  float speedScale = 0.01f;
  float unselectScale = 0.9f;
  String imageNameSelect;
  SignalBool OnSelect;

 private:
  void OnUpdate() override;
  void SetSelected(bool isSelected, bool isForced);

  Ref<Sprite> imageSprite;
};

/// An endless strip of a collection's pictures. The one in the middle is chosen.
class ScrollerInfinitySelect : public Component {
 public:
  /// Without `allowedNames` it offers all that are not hidden. An unknown current name selects the first.
  Task<> ShowWindow(String currentName, Handle<ImagesCollection> collection, List<String> allowedNames = nullptr);
  Task<> CreateItems(String currentName, List<String> allowedNames = nullptr);

  virtual void OnPressButtonItem(const Handle<SceneObject>& pressed);
  /// Selects it without moving the strip.
  void SetFocus(const String& imageName);
  void OnScrollNextItem();
  void OnScrollPreviousItem();

  Handle<LoopingScroll> infiniteScroll;
  Handle<ui::InfinityTabSelector> infinityTabSelector;
  Handle<ScrollerInfinitySelectItem> templateItem;
  Handle<SceneObject> rootItems;
  /// May be unset.
  Handle<ui::WaitIndicator> waitIndicator;
  Handle<ScrollerInfinitySelectItem> SelectItem;
  String currentSelectImageName;

 protected:
  void ClearItems();
  /// A new item at the end, unselected; the caller gives it its picture.
  Handle<ScrollerInfinitySelectItem> AddItem(const String& name);
  /// Once the items are laid out: the strip wraps around them and reports where it settles.
  void StartScrolling();
  /// Without a match, the first item.
  void FocusFirstOr(const String& imageName);

  List<Handle<ScrollerInfinitySelectItem>> listItems;

 private:
  void AddItems(const List<String>& allowedNames);

  Handle<ImagesCollection> imageCollection;
  CancellationSource latestBuild;
};

}  // namespace tarvil::shop_tools
