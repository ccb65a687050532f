#pragma once

#include <cstdint>

#include "engine/ui/scrolling/scroll_view.h"

namespace tarvil::inline engine {

/// Shows the active children of its scroll view's content side by side, each as large as the viewport, and comes to
/// rest on one of them.
class PageCarousel : public Component, public IDragHandler {
 public:
  /// Call after adding or removing pages.
  void LayOutPages();
  int32_t GetPageCount() const { return pageCount; }
  int32_t GetPage() const { return page; }
  /// Glides there.
  void SetPage(int32_t index);
  void NextPage() { SetPage(page + 1); }
  void PreviousPage() { SetPage(page - 1); }

  void OnEndDrag(const PointerEvent& event) override;

  /// Above 0, it turns to the next page, and from the last to the first, after resting this many seconds.
  float autoTurnSeconds = 0;
  SignalInt onPageChanged;

 private:
  void OnStart() override { LayOutPages(); }
  void OnUpdate() override;
  Handle<ScrollView> View() const { return GetComponent<ScrollView>(); }
  float RestingX() const { return -pageSize.x * static_cast<float>(page); }

  int32_t page = 0;
  int32_t pageCount = 0;
  Vector2 pageSize{0};
  float restSeconds = 0;
};

}  // namespace tarvil::inline engine
