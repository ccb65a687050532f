#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "core/services/service.h"
#include "engine/async/task.h"
#include "engine/base/core/event.h"
#include "engine/ui/canvas/geometry.h"
#include "network/events/server_event.h"
#include "network/records/common.h"
#include "ui/windows/modal_question_window.h"

namespace tarvil::metagame {

/// Names without repeats, in the order of their first arrival, and their text joined by one character.
class StringsSeparated {
 public:
  void AddString(const String& text);
  /// Replaces the names with the parts of the text.
  void CreateStringsArray(const String& text);
  String GetFullStringBySeparator() const;
  bool IsContainsString(const String& text) const;
  void Clear() { listStrings.clear(); }
  bool IsEmpty() const { return listStrings.empty(); }

  char separatorSymbol = ',';
  std::vector<String> listStrings;
};

/// Where a hint stands, so that it covers none of what it tells of: the point `anchor` of its window `at` from that
/// point of the screen, `width` wide (the window's own width when 0), without its heading when `heading` is false.
struct HintPlace {
  Alignment anchor = Alignment::Center;
  Vector2 at{0};
  float width = 0;
  bool heading = true;
  /// The names of the objects that the hint tells of, which it keeps clear of.
  List<String> tellsOf;
};

/// The player's progress through the hints, kept on the server, and the window that shows them.
class TutorialService : public Component, public IService {
 public:
  /// With it in the progress, every step counts as done.
  static constexpr std::string_view kCompletedTutorial = "CompletedTutorial";

  static Handle<TutorialService> Create();

  bool IsStepCompleted(const String& stepName) const;
  /// Sends the whole progress, also when the step was done already.
  void SetStepCompleted(const String& stepName);
  void SetAllStepsCompleted() { SetStepCompleted(String(kCompletedTutorial)); }
  void ResetTutorial();
  bool GetIsTutorialReset() const { return tutorialsStepsSave.IsEmpty(); }
  /// One OK button, which runs `onClose`; no close button. Hints come one at a time: while another is up, this one
  /// waits for it to be answered. `onShow` runs when it goes up. A text asked for again while up or waiting comes once.
  void ShowTutorialWindowOk(const String& text, Callback<> onClose = {}, Callback<> onShow = {}, HintPlace place = {});
  /// Moves the window, for a hint or for a question of the tutorial; the heading is the caller's.
  void PlaceHint(const HintPlace& place);
  /// The place of the hint that is up: nothing when none is.
  const HintPlace* ShownHintPlace() const { return IsHintUp() ? &shownHint->place : nullptr; }
  /// The moment of the hint that `onClose` answers has passed: if it is up, it goes and counts as answered, for the
  /// player has met it; if it still waits, it is dropped, to come when it is next asked for.
  void TakeDownHint(const Callback<>& onClose);
  /// A hint of the tutorial is shown.
  bool IsHintUp() const;
  Handle<ui::ModalQuestionWindow> GetModalWindow() const { return modalQuestionWindow; }

  /// Whether the server has sent the progress since the game started.
  bool IsTutorialEventHasCome = false;
  Event<Handle<TutorialService>> OnTutorialUpdate;
  Handle<ui::ModalQuestionWindow> modalQuestionWindow;
  StringsSeparated tutorialsStepsSave;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnTutorialEvent(const Ref<StringValueParam>& progress);
  void Send(const String& progress);
  void ShowNextHint();
  void OnHintAnswered();
  /// Ends when no hint is up any more; the pop-up queue follows it.
  Task<> WhileHintsAreUp();

  struct Hint {
    String text;
    Callback<> onClose;
    Callback<> onShow;
    HintPlace place;
    /// Whether `onClose` had an owner when asked for: a hint whose owner went before its turn is not shown.
    bool owned = false;
  };

  Ref<ServerEvent> tutorialEvent;
  Callback<> answerHint;
  std::optional<Hint> shownHint;
  std::deque<Hint> waitingHints;
  Task<> hintsUp;
  /// The window's width as its template gives it.
  std::optional<float> ownWidth;
};

/// The service; absent in a test that made none.
Handle<TutorialService> Tutorial();

}  // namespace tarvil::metagame
