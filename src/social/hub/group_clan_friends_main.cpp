/*
 * Slides between the pages of a ring and keeps the titles in step. Both buttons lead to Slide,
 * which moves the focus index first, so that the titles already name the new page while it moves
 * in, and runs the pages' exit and enter hooks once the motion is over.
 */
#include "social/hub/group_clan_friends_main.h"

#include "core/localization/localization.h"
#include "engine/async/tween.h"
#include "engine/base/text/format.h"
#include "engine/ui/input/input_system.h"
#include "social/top_bar/top_bar.h"

namespace tarvil::social {

TARVIL_REFLECT(GroupClanFriendsMain::SceneByName) { TARVIL_FIELDS(sceneName, sceneBase, sceneScrollRoot, focusEvent); }

TARVIL_REFLECT(GroupClanFriendsMain, ui::PreloadSceneBase) {
  TARVIL_FIELDS(textLeftButton, textRightButton, speedSwitch, sceneByNames, sceneInFocus);
  TARVIL_METHODS(OnLeftScene, OnRightScene, UpdateTextInButtons, HideAll);
}

namespace {

// Puts the page at its start at once, before the tween runs, and keeps its y and z.
Tween Move(const Handle<RectTransform>& page, float fromX, float toX, float seconds) {
  const Vector3 position = page->sceneObject->GetLocalPosition();
  page->sceneObject->SetLocalPosition({fromX, position.y, position.z});
  return Tween::LocalX(page->sceneObject, toX, seconds, Tween::Snap::WholeUnits);
}

String TitleTerm(const GroupClanFriendsMain::SceneByName& page) {
  return Format("{0}/{1}", LocalizationTerms::Common, page.sceneName);
}

}  // namespace

int32_t GroupClanFriendsMain::Neighbour(Side side) const {
  // Adding the count keeps the sum from going negative: with 4 pages and focus 0, Left gives (0 -
  // 1 + 4) % 4 = 3. The list must not be empty.
  return (sceneInFocus + static_cast<int32_t>(side) + sceneByNames.Count()) % sceneByNames.Count();
}

Task<> GroupClanFriendsMain::Slide(Side from) {
  const SceneByName& current = sceneByNames[sceneInFocus];
  sceneInFocus = Neighbour(from);
  const SceneByName& target = sceneByNames[sceneInFocus];
  target.sceneBase->sceneObject->Show();
  UpdateTextInButtons();

  // With a width of 1000, Left gives -1000: the new page comes from -1000 to 0 while the old one
  // goes from 0 to 1000.
  const float offset = static_cast<float>(from) * target.sceneScrollRoot->GetWidth();
  // Held across the wait, so that a second press cannot start another slide midway.
  InputBlock block = InputSystem::Get().Block();
  Move(current.sceneScrollRoot, 0, -offset, speedSwitch);
  co_await Move(target.sceneScrollRoot, offset, 0, speedSwitch);
  block.Release();

  current.sceneBase->OnExitPreloadScene();
  // Hiding comes before showing, so a ring of one page, where both are the same, ends up visible.
  current.sceneBase->sceneObject->Hide();
  target.sceneBase->sceneObject->Show();
  target.sceneBase->OnEnterPreloadScene();
  target.focusEvent.Invoke();
}

void GroupClanFriendsMain::UpdateTextInButtons() {
  textLeftButton->SetTerm(TitleTerm(sceneByNames[Neighbour(Side::Left)]));
  textRightButton->SetTerm(TitleTerm(sceneByNames[Neighbour(Side::Right)]));
  if (TopBar::MainTopBar) TopBar::MainTopBar->ShowSceneLabel(Localization::Get(TitleTerm(sceneByNames[sceneInFocus])));
}

void GroupClanFriendsMain::HideAll() {
  for (const SceneByName& page : sceneByNames) page.sceneBase->sceneObject->Hide();
}

void GroupClanFriendsMain::OnExitPreloadScene() {
  if (TopBar::MainTopBar) TopBar::MainTopBar->HideSceneLabel();
}

}  // namespace tarvil::social
