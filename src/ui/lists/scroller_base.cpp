#include "ui/lists/scroller_base.h"

namespace tarvil::ui {

TARVIL_REFLECT(ScrollerItemBase, Component) { TARVIL_METHODS(OnPressMy); }

TARVIL_REFLECT(PooledScroller, Component) { TARVIL_FIELDS(itemTemplate, rootItems, initPoolSize, isDestroyByReturn); }

Handle<PoolObjects> PooledScroller::GetPoolObjects() {
  InitPool();
  return poolObjects;
}

void PooledScroller::InitPool() {
  if (poolObjects) return;
  poolObjects = SceneObject::Create("Pool", sceneObject)->AddComponent<PoolObjects>();
  poolObjects->initPoolSize = initPoolSize;
  poolObjects->template_ = itemTemplate;
  poolObjects->rootPool = poolObjects->sceneObject;
  poolObjects->InitPool();
}

void PooledScroller::PlaceRow(SceneObject& row) const {
  row.SetParent(rootItems);
  row.SetLocalScale(Vector3(1));
  row.SetLocalPosition(Vector3(0));
}

void PooledScroller::ReturnRow(ScrollerItemBase& row) {
  row.sceneObject->Hide();
  row.ResetItem();
  GetPoolObjects()->ReturnObject(row.sceneObject, isDestroyByReturn);
}

void PooledScroller::HideLeftovers() const {
  if (itemTemplate) itemTemplate->Hide();
  if (!rootItems) return;
  for (const Handle<SceneObject>& child : rootItems->Children()) child->Hide();
}

}  // namespace tarvil::ui
