/*
 * Keeps the list of finished tutorial steps in line with the server and puts hints, one after
 * another, into a window shared with questions. A non-empty progress event refills the list before
 * the listeners hear of it; finishing a step changes the list first, then sends it whole. A hint
 * request joins a queue, ShowNextHint moves the front into shownHint and the window, and the OK
 * press returns through OnHintAnswered, which runs the caller's callback and brings up the next.
 */
#include "metagame/tutorial/model/tutorial_service.h"

#include <algorithm>

#include "core/services/service_templates.h"
#include "core/services/services.h"
#include "engine/async/waits.h"
#include "engine/ui/canvas/rect_transform.h"
#include "network/client/network_controller.h"
#include "network/protocol/user_api.h"
#include "ui/windows/queue_service.h"

namespace tarvil::metagame {

TARVIL_REFLECT(HintPlace) { TARVIL_FIELDS(anchor, at, width, heading, tellsOf); }
TARVIL_REFLECT(TutorialService, Component) { TARVIL_FIELDS(modalQuestionWindow); }

void StringsSeparated::AddString(const String& text) {
  if (!IsContainsString(text)) listStrings.push_back(text);
}

void StringsSeparated::CreateStringsArray(const String& text) {
  Clear();
  const std::string_view all = text;
  // With ',' as separator, "a,b,a" gives a and b. Empty text still gives one part, an empty name,
  // after which IsEmpty() is false; OnTutorialEvent lets no empty text through.
  for (size_t begin = 0;;) {
    const size_t end = all.find(separatorSymbol, begin);
    AddString(String(all.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin)));
    if (end == std::string_view::npos) break;
    begin = end + 1;
  }
}

String StringsSeparated::GetFullStringBySeparator() const {
  std::string joined;
  for (const String& name : listStrings) {
    if (&name != &listStrings.front()) joined += separatorSymbol;
    joined += std::string_view(name);
  }
  return String(std::move(joined));
}

bool StringsSeparated::IsContainsString(const String& text) const {
  return std::ranges::find(listStrings, text) != listStrings.end();
}

Handle<TutorialService> Tutorial() { return Services::Get<TutorialService>(); }

Handle<TutorialService> TutorialService::Create() {
  return ServiceTemplates::CreateServiceFromTemplate<TutorialService>();
}

void TutorialService::OnCreate() {
  answerHint = {this, &TutorialService::OnHintAnswered};
  tutorialEvent = EventTutorial::Make({this, &TutorialService::OnTutorialEvent});
  Network().AddEventListener(tutorialEvent);
}

void TutorialService::OnDestroy() { Network().RemoveEventListener(tutorialEvent); }

void TutorialService::OnTutorialEvent(const Ref<StringValueParam>& progress) {
  // Set before the listeners run, since steps read it to decide whether a hint is due, and set for
  // an empty progress too.
  IsTutorialEventHasCome = true;
  // An empty progress keeps what is known, such as a reset that the server has not stored yet.
  if (progress && !progress->value.empty()) tutorialsStepsSave.CreateStringsArray(progress->value);
  OnTutorialUpdate.Invoke(this);
}

bool TutorialService::IsStepCompleted(const String& stepName) const {
  return tutorialsStepsSave.IsContainsString(stepName) ||
         tutorialsStepsSave.IsContainsString(String(kCompletedTutorial));
}

void TutorialService::SetStepCompleted(const String& stepName) {
  tutorialsStepsSave.AddString(stepName);
  Send(tutorialsStepsSave.GetFullStringBySeparator());
}

void TutorialService::ResetTutorial() {
  Send("");
  tutorialsStepsSave.Clear();
}

void TutorialService::Send(const String& progress) { Network().Send(ClientApi::tutorial::set, {.value = progress}); }

void TutorialService::ShowTutorialWindowOk(const String& text, Callback<> onClose, Callback<> onShow, HintPlace place) {
  // A message may be asked for by its update and by its scene; callbacks to lambdas never compare equal.
  const auto same = [&](const Hint& hint) { return hint.text == text; };
  if ((IsHintUp() && same(*shownHint)) || std::ranges::any_of(waitingHints, same)) return;
  // Read before the move below, which may leave onClose empty.
  const bool owned = static_cast<bool>(onClose);
  waitingHints.push_back({text, std::move(onClose), std::move(onShow), std::move(place), owned});
  if (!IsHintUp()) ShowNextHint();
}

bool TutorialService::IsHintUp() const {
  // The window is shared with the questions, which set buttons of their own.
  return shownHint && modalQuestionWindow->IsShow() && modalQuestionWindow->OnPressCenter == answerHint;
}

void TutorialService::ShowNextHint() {
  shownHint.reset();
  while (!waitingHints.empty() && waitingHints.front().owned && !waitingHints.front().onClose) waitingHints.pop_front();
  if (waitingHints.empty()) return;
  shownHint = std::move(waitingHints.front());
  waitingHints.pop_front();
  auto& window = *modalQuestionWindow;
  window.OnPressLeft = window.OnPressRight = window.OnPressClose = nullptr;
  // IsHintUp compares the window's callback with this stored one, so it must be in place before
  // onShow runs or another hint is asked for.
  window.OnPressCenter = answerHint;
  PlaceHint(shownHint->place);
  window.Show(shownHint->text, ui::WindowButton::Ok);
  // Both calls take true for a part that stays visible and false for one that is hidden.
  window.HideHeader(shownHint->place.heading);
  window.HideButtonClose(false);
  ui::ModalQuestionWindow::LaunchAction(shownHint->onShow);
  // The other pop-ups wait for the hints, which the player meets first.
  const auto queue = Services::Get<ui::QueueService>();
  // One queued task covers a whole run of hints; another is added only after it has ended.
  if (queue && (!hintsUp || hintsUp.IsDone())) {
    hintsUp = WhileHintsAreUp();
    queue->Add(hintsUp, sceneObject);
  }
}

void TutorialService::PlaceHint(const HintPlace& place) {
  const auto frame = RectTransform::Of(modalQuestionWindow->windowRoot);
  // Taken once, before the first SetWidth: if the template gives 600 and a hint asks for 400, a
  // later hint with width 0 gets 600, not 400.
  if (!ownWidth) ownWidth = frame->GetSizeDelta().x;
  const Vector2 point = PointOf(place.anchor);
  frame->SetAnchors(point, point);
  frame->SetPivot(point);
  frame->SetAnchoredPosition(place.at);
  frame->SetWidth(place.width > 0 ? place.width : *ownWidth);
}

Task<> TutorialService::WhileHintsAreUp() {
  co_await Until([this] { return !IsHintUp(); });
}

void TutorialService::OnHintAnswered() {
  // Emptied before the callback runs, so a hint asked for inside onClose finds none up and the
  // queue moves on at once.
  const auto answered = std::exchange(shownHint, std::nullopt);
  if (answered) ui::ModalQuestionWindow::LaunchAction(answered->onClose);
  // Shown from within the answer, the next hint keeps the window up.
  if (!IsHintUp()) ShowNextHint();
}

void TutorialService::TakeDownHint(const Callback<>& onClose) {
  // Waiting copies go first, or OnHintAnswered below could bring one of them up next.
  std::erase_if(waitingHints, [&](const Hint& hint) { return hint.onClose == onClose; });
  if (!IsHintUp() || shownHint->onClose != onClose) return;
  // Hidden before the answer, which may show the next hint in the same window; the other way round
  // would hide that one.
  modalQuestionWindow->Hide();
  OnHintAnswered();
}

}  // namespace tarvil::metagame
