#pragma once

#include "engine/async/task.h"
#include "engine/scene/signal.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/text/localized_text.h"
#include "ui/scenes/preload_scene_base.h"

namespace tarvil::social {

/// The root of the social hub: a ring of pages, of which two buttons slide the neighbours in.
class GroupClanFriendsMain : public ui::PreloadSceneBase {
 public:
  struct SceneByName {
    /// The key of its title among the common terms.
    String sceneName;
    /// Its focus hooks run as the page comes and goes.
    Handle<ui::PreloadSceneBase> sceneBase;
    Handle<RectTransform> sceneScrollRoot;
    Signal<> focusEvent;
  };

  void OnLeftScene() { Slide(Side::Left); }
  void OnRightScene() { Slide(Side::Right); }
  void UpdateTextInButtons();
  void HideAll();
  void OnExitPreloadScene() override;

  Handle<LocalizedText> textLeftButton;
  Handle<LocalizedText> textRightButton;
  /// The seconds that a slide takes.
  float speedSwitch = 0.5f;
  List<SceneByName> sceneByNames;
  /// An index into `sceneByNames`. The scene starts with that page shown, and the buttons named for its neighbours.
  int32_t sceneInFocus = 0;

 private:
  enum class Side { Left = -1, Right = 1 };

  int32_t Neighbour(Side side) const;
  Task<> Slide(Side from);
};

}  // namespace tarvil::social
