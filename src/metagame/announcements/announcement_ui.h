#pragma once

#include "engine/async/task.h"
#include "engine/ui/scrolling/page_carousel.h"
#include "engine/ui/text/text.h"
#include "metagame/announcements/model/announcement_service.h"
#include "ui/bindings/uni_event.h"
#include "ui/windows/modal_window.h"

namespace tarvil::metagame {

/// One announcement: its plain texts in the labels, its terms for localised labels. A new language is followed.
class AnnouncementItemUI : public Component {
 public:
  void SetValue(const Ref<AnnouncementData>& announcement);
  // For `onTitleLocKey` and `onBodyLocKey`: a term with a translation replaces the plain text.
  void TranslateTitle(const String& term) const { Translate(titleText, term); }
  void TranslateBody(const String& term) const { Translate(bodyText, term); }

  Ref<AnnouncementData> value;
  Handle<Text> titleText;
  Handle<Text> bodyText;
  ui::UniEventString onTitleLocKey;
  ui::UniEventString onBodyLocKey;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void Show();
  static void Translate(const Handle<Text>& label, const String& term);

  Subscriptions subscriptions;
};

/// Pages of announcement cards; a press opens the one in view in a window of its own.
class AnnouncementUI : public Component {
 public:
  void UpdateAnnouncements();
  void SetActiveIndex(int32_t index) { activeIndex = index; }
  void OnClick();

  Handle<SceneObject> itemsRoot;
  Handle<AnnouncementItemUI> itemTemplate;
  Handle<AnnouncementItemUI> fullViewTemplate;
  ui::UniEventInt itemCountChange;
  Handle<ui::ModalWindow> modalWindowTemplate;
  Handle<PageCarousel> horizontalScrollSnap;

 private:
  void OnEnable() override;
  void OnDisable() override { enabledSubscriptions.Clear(); }
  Task<> ShowFullView(Ref<AnnouncementData> announcement);

  Handle<ui::ModalWindow> modalWindow;
  Subscriptions enabledSubscriptions;
  OrderedMap<int32_t, Handle<AnnouncementItemUI>> dict;
  List<Handle<AnnouncementItemUI>> list = List<Handle<AnnouncementItemUI>>::Empty();
  int32_t activeIndex = 0;
};

}  // namespace tarvil::metagame
