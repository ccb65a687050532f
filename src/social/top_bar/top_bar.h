#pragma once

#include "engine/scene/component.h"

namespace tarvil::social {

/// The part of a top bar that can give way to a title: the group strip.
class ISceneLabelHost {
 public:
  virtual ~ISceneLabelHost() = default;

  virtual void ShowSceneLabel(const String& text) = 0;
  virtual void HideSceneLabel() = 0;
};

/// The bar across the top of a screen, through which a page sets the title.
class TopBar : public Component {
 public:
  /// The one enabled last.
  static inline Handle<TopBar> MainTopBar;

  // On a bar without a strip these do nothing.
  void ShowSceneLabel(const String& text);
  void HideSceneLabel();

  Handle<ISceneLabelHost> topPanelGroup;

 private:
  void OnEnable() override { MainTopBar = this; }
};

}  // namespace tarvil::social
