/*
 * Checks that an announcement card shows the translated term when its key is known and the plain
 * text otherwise. Two cards are filled once, then only the language is changed, so every later
 * change of text has to come from the cards themselves.
 */
#include <gmock/gmock.h>

#include "engine/assets/terms.h"
#include "engine/ui/text/text.h"
#include "metagame/announcements/announcement_ui.h"
#include "scene_support/scene_source.h"
#include "support/world_test.h"

namespace tarvil::metagame {
namespace {

using AnnouncementCard = WorldTest;

TEST_F(AnnouncementCard, ACardFollowsTheLanguageAndKeepsThePlainTextOfAnUnknownTerm) {
  LoadSceneSource(R"(
- name: Screen
  use: widgets/screen
  children:
    - {name: Known, use: metagame/announcements/card}
    - {name: Unknown, use: metagame/announcements/card})");
  const auto known = ComponentOn<AnnouncementItemUI>("Known");
  const auto unknown = ComponentOn<AnnouncementItemUI>("Unknown");
  // The plain title differs from the translated one, so the check below can tell which of them was
  // used.
  known->SetValue(MakeRef<AnnouncementData>(AnnouncementData{.titleLocKey = "Announcements/summit_title",
                                                             .bodyLocKey = "Announcements/summit_body",
                                                             .title = "Summit",
                                                             .body = "Open"}));
  // The title has a key that no term answers to, and the body has no key.
  unknown->SetValue(MakeRef<AnnouncementData>(
      AnnouncementData{.titleLocKey = "Announcements/no_such_title", .title = "Plain", .body = "Text"}));
  const auto shown = [](const Handle<Text>& label) { return label->GetText(); };
  EXPECT_EQ(shown(known->titleText), "The Summit is open");
  EXPECT_EQ(shown(unknown->titleText), "Plain");

  Terms::SetLanguage("Russian");
  EXPECT_EQ(shown(known->titleText), "Вершина открыта");
  EXPECT_THAT(shown(known->bodyText).str(), testing::StartsWith("Дослужитесь"));
  EXPECT_EQ(shown(unknown->titleText), "Plain");

  // A card that was hidden during the change catches up when it shows again.
  known->sceneObject->SetActive(false);
  // The language changes while the card is inactive, so it has to read its terms again on being
  // shown.
  Terms::SetLanguage("English");
  known->sceneObject->SetActive(true);
  EXPECT_EQ(shown(known->titleText), "The Summit is open");
}

}  // namespace
}  // namespace tarvil::metagame
