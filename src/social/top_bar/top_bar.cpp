/*
 * Passes a page's title on to the strip in `topPanelGroup`, which makes room for it and later
 * takes the room back.
 */
#include "social/top_bar/top_bar.h"

#include "engine/reflect/reflect.h"

namespace tarvil::social {

TARVIL_REFLECT(TopBar, Component) {
  TARVIL_FIELDS(topPanelGroup);
  TARVIL_METHODS(ShowSceneLabel, HideSceneLabel);
}

void TopBar::ShowSceneLabel(const String& text) {
  if (topPanelGroup) topPanelGroup->ShowSceneLabel(text);
}

void TopBar::HideSceneLabel() {
  if (topPanelGroup) topPanelGroup->HideSceneLabel();
}

}  // namespace tarvil::social
