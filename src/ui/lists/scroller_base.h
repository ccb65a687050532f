#pragma once

#include "core/pools/pool_objects.h"
#include "engine/base/core/callback.h"
#include "engine/reflect/reflect.h"

namespace tarvil::ui {

/// A row of a `ScrollerBase`. Its button is bound to `OnPressMy`.
class ScrollerItemBase : public Component {
 public:
  Callback<Handle<ScrollerItemBase>> OnPressItem;

  virtual void OnPressMy() { OnPressItem(this); }
  /// Clears what the row shows. Called when it is taken from the pool, and when it is returned.
  virtual void ResetItem() = 0;

  template <class T>
  static Handle<T> CreateItem(PoolObjects& pool) {
    return pool.GetObject()->GetComponent<T>();
  }
};

/// The part of a `ScrollerBase` that does not depend on the class of its rows.
class PooledScroller : public Component {
 public:
  static constexpr int32_t kDefaultPoolSize = 30;

  /// The row that is copied; it stays hidden.
  Handle<SceneObject> itemTemplate;
  Handle<SceneObject> rootItems;
  int32_t initPoolSize = kDefaultPoolSize;
  bool isDestroyByReturn = false;

  Handle<PoolObjects> GetPoolObjects();
  /// Makes and fills the pool, unless that has been done.
  void InitPool();

 protected:
  void OnCreate() override { InitPool(); }
  /// Runs each frame.
  virtual void CustomUpdate() {}

  void PlaceRow(SceneObject& row) const;
  void ReturnRow(ScrollerItemBase& row);
  void HideLeftovers() const;

 private:
  void OnUpdate() final { CustomUpdate(); }

  Handle<PoolObjects> poolObjects;
};

/// A list of rows of class `T` from a pool of its own. To fill it, call `RemoveOldItems`, then `CreateScrollItem` for
/// each record.
template <class T>
class ScrollerBase : public PooledScroller {
 public:
  Callback<Handle<T>> OnPressItemInScroller;
  List<Handle<T>> itemsList = List<Handle<T>>::Empty();

  Handle<T> CreateScrollItem() {
    const Handle<T> row = ScrollerItemBase::CreateItem<T>(*GetPoolObjects());
    PlaceRow(*row->sceneObject);
    row->OnPressItem = {this, &ScrollerBase::OnPressItem};
    static_cast<ScrollerItemBase&>(*row).ResetItem();
    return itemsList.Add(row);
  }

  void RemoveOldItems() {
    if (IsDestroyed()) return;
    for (const Handle<T>& row : itemsList) {
      if (row) ReturnRow(*row);
    }
    itemsList.Clear();
    HideLeftovers();
  }

  void OnPressItem(Handle<ScrollerItemBase> row) { OnPressItemInScroller(row.As<T>()); }

  static void Describe(TypeBuilder<ScrollerBase>& type) { type.template Bases<PooledScroller>(); }
};

}  // namespace tarvil::ui
