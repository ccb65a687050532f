/*
 * Shows the announcement table as a row of cards and opens the card in view in a modal window.
 * Enabling the component and each create, delete or merge in the table ask for a rebuild, which is
 * done until more than one card is shown. `dict` and `list` are filled together, by id and by page
 * order, so that the active index can pick a card.
 */
#include "metagame/announcements/announcement_ui.h"

#include "core/localization/localization.h"
#include "core/pools/pool_system.h"
#include "core/services/services.h"
#include "engine/assets/terms.h"
#include "engine/async/waits.h"
#include "ui/windows/queue_service.h"

namespace tarvil::metagame {

TARVIL_REFLECT(AnnouncementItemUI, Component) {
  TARVIL_FIELDS(titleText, bodyText, onTitleLocKey, onBodyLocKey);
  TARVIL_METHODS(TranslateTitle, TranslateBody);
}

TARVIL_REFLECT(AnnouncementUI, Component) {
  TARVIL_FIELDS(itemsRoot, itemTemplate, fullViewTemplate, itemCountChange, modalWindowTemplate, horizontalScrollSnap);
  TARVIL_METHODS(UpdateAnnouncements, SetActiveIndex, OnClick);
}

void AnnouncementItemUI::SetValue(const Ref<AnnouncementData>& announcement) {
  value = announcement;
  Show();
}

void AnnouncementItemUI::OnEnable() {
  subscriptions += Terms::LanguageChanged().Subscribe(this, &AnnouncementItemUI::Show);
  // An item may be enabled before it has a record; `SetValue` shows it then.
  if (value) Show();
}

void AnnouncementItemUI::Show() {
  if (!value) return;
  // The plain texts go in before the terms are sent, because a bound `TranslateTitle` or
  // `TranslateBody` may overwrite them. In the other order the plain text would replace the
  // translation.
  if (titleText) titleText->SetText(value->title);
  if (bodyText) bodyText->SetText(value->body);
  onTitleLocKey.Invoke(value->titleLocKey);
  onBodyLocKey.Invoke(value->bodyLocKey);
}

void AnnouncementItemUI::Translate(const Handle<Text>& label, const String& term) {
  if (!label || term.empty()) return;
  if (String text = Localization::Get(term, true); !text.empty()) label->SetText(std::move(text));
}

void AnnouncementUI::OnEnable() {
  auto& table = Services::Get<AnnouncementService>()->announcementTable;
  enabledSubscriptions += table.OnCreateList().Subscribe(this, &AnnouncementUI::UpdateAnnouncements);
  enabledSubscriptions += table.OnDeleteList().Subscribe(this, &AnnouncementUI::UpdateAnnouncements);
  enabledSubscriptions += table.OnMergeList().Subscribe(this, &AnnouncementUI::UpdateAnnouncements);
  UpdateAnnouncements();
}

void AnnouncementUI::UpdateAnnouncements() {
  // Once the player can turn the pages, a push does not pull them away.
  if (dict.Count() > 1) return;
  PoolSystem::ReturnAllChildren(itemsRoot);
  dict.Clear();
  list.Clear();
  for (const Ref<AnnouncementData>& announcement : Services::Get<AnnouncementService>()->announcementTable.GetAll()) {
    const auto card = PoolSystem::Instantiate(itemTemplate, itemsRoot);
    card->SetValue(announcement);
    dict[announcement->id] = card;
    list.Add(card);
  }
  if (!list.empty() && horizontalScrollSnap) horizontalScrollSnap->LayOutPages();
  itemCountChange.Invoke(dict.Count());
}

void AnnouncementUI::OnClick() {
  // The index is set from outside and starts at 0, so it may point at no card, as when the list is
  // empty.
  if (!list.HasIndex(activeIndex)) return;
  Services::Get<ui::QueueService>()->Add(ShowFullView(list[activeIndex]->value), sceneObject);
}

// The record is taken by value, so that it stays alive while the coroutine is suspended.
Task<> AnnouncementUI::ShowFullView(Ref<AnnouncementData> announcement) {
  // The window is obtained once and used again for later announcements.
  if (!modalWindow) {
    modalWindow = modalWindowTemplate->NewOrThis();
    // A new copy lays itself out on its first frame.
    if (modalWindow != modalWindowTemplate) co_await NextFrame();
  }
  const String caption = Localization::Get(announcement->titleLocKey, true);
  modalWindow->SetShowCaption(true);
  modalWindow->SetCaptionText(caption.empty() ? announcement->title : caption);
  const Handle<SceneObject> frame = modalWindow->frameContentRoot->sceneObject;
  // The view of the announcement shown before goes back to the pool, or the two would share the
  // frame.
  PoolSystem::ReturnAllChildren(frame);
  PoolSystem::Instantiate(fullViewTemplate, frame)->SetValue(announcement);
  co_await modalWindow->ShowAsync();
}

}  // namespace tarvil::metagame
