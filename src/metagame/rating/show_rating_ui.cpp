/*
 * Opens the rating screen, leaving the wanted page in a static field of `RatingMain` before the
 * scene changes, so that it is there on entry.
 */
#include "metagame/rating/show_rating_ui.h"

#include "metagame/rating/rating_main.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::metagame {

TARVIL_ENUM(ShowRatingUi::ShowType, Group, Clan)

TARVIL_REFLECT(ShowRatingUi, Component) {
  TARVIL_FIELDS(showType, sceneReference);
  TARVIL_METHODS(Show);
}

void ShowRatingUi::Show() {
  RatingMain::showStartRatingMode = showType;
  ui::Scenes().SetSceneFocus(sceneReference.SceneName(), {.addCurrentSceneToStack = true});
}

}  // namespace tarvil::metagame
