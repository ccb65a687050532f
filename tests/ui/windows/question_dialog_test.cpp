/*
 * Drives a question dialog with taps and keys in simulated time and checks which answer arrives,
 * when it arrives, and what the dialog looks like. The fixture's callbacks append to one list, so
 * a missing, doubled or misplaced answer shows up as a different list. Most scenarios ask, press
 * and then let the closing animation run out, because an answer is delivered after that animation
 * and not at the press. The remaining tests measure the layout or look at the wording of errors.
 */
#include "engine/assets/terms.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "toolkit/toolkit_test.h"
#include "ui/windows/modal_question_window.h"

namespace tarvil::ui {
namespace {

using testing::ElementsAre;

// GoogleTest builds a new fixture for each test, so the dialog and the list of answers start
// afresh. Inside a test they persist, which is why the loops clear `answers` themselves.
class QuestionDialog : public ToolkitTest {
 protected:
  void SetUp() override {
    // The tests compare English labels and messages, so the language is fixed before the dialog is
    // put on the screen.
    Terms::SetLanguage("English");
    Show("\n  - {name: Dialog, use: ui/question_dialog}");
    dialog = ComponentOn<ModalQuestionWindow>("Dialog");
    dialog->OnPressLeft = [this] { answers.push_back("left"); };
    dialog->OnPressRight = [this] { answers.push_back("right"); };
  }

  void Ask() {
    dialog->ShowDialog("Leave?", WindowButton::No, WindowButton::Yes);
    Settle();
  }
  // Long enough for an opening or closing animation to finish; waiting less, such as the 0.1 s in
  // the first test, leaves the answer pending.
  void Settle() { StepFor(0.3f); }

  Handle<ModalQuestionWindow> dialog;
  std::vector<std::string> answers;
};

TEST_F(QuestionDialog, OnlyTheFirstPressCountsAndItIsAnsweredAfterTheAnimation) {
  Ask();
  EXPECT_THAT(probe::VisibleTexts(), ElementsAre("Leave?", "No", "Yes"));
  Tap("Right");
  // This tap lands while the dialog is already closing on the first answer, and must add nothing
  // to the list.
  Tap("Left");
  StepFor(0.1f);
  EXPECT_THAT(answers, ElementsAre());
  Settle();
  EXPECT_THAT(answers, ElementsAre("right"));
  EXPECT_FALSE(dialog->IsShow());

  // A second round shows that the press which was ignored did not leave the dialog deaf or get
  // delivered late.
  Ask();
  Tap("Left");
  Settle();
  EXPECT_THAT(answers, ElementsAre("right", "left"));
}

TEST_F(QuestionDialog, ReturnTurnsAQuestionDownNeverAgreesAndPressesTheAmberButton) {
  dialog->OnPressCenter = [this] { answers.push_back("center"); };
  dialog->OnPressClose = [this] { answers.push_back("close"); };
  // Each case holds a way to show the dialog and the answers that Return must then give. An empty
  // list means that the key presses nothing, as with two agreeing buttons or with labels set as
  // free text.
  const struct {
    const char* name;
    std::function<void()> show;
    std::vector<std::string> answered;
  } cases[] = {
      {"no, yes", [&] { dialog->ShowDialog("Leave?", WindowButton::No, WindowButton::Yes); }, {"left"}},
      {"yes, no", [&] { dialog->ShowDialog("Bind?", WindowButton::Yes, WindowButton::No); }, {"right"}},
      {"reject, accept", [&] { dialog->ShowDialog("Join?", WindowButton::Reject, WindowButton::Accept); }, {"left"}},
      {"close, repeat", [&] { dialog->ShowDialog("Again?", WindowButton::Close, WindowButton::Repeat); }, {"left"}},
      {"none declines", [&] { dialog->ShowDialog("Buy?", WindowButton::Ok, WindowButton::Accept); }, {}},
      // The labels stay from the question before, which had its declining button on the left.
      {"labels of before", [&] { dialog->Show("Dissolve?", true); }, {"left"}},
      {"free labels",
       [&] {
         dialog->Show("Spend 100?", true);
         dialog->SetTextButtons("Keep", "Spend", "");
       },
       {}},
      {"a message", [&] { dialog->Show("Saved.", WindowButton::Ok); }, {"center"}},
  };
  for (const auto& [name, show, answered] : cases) {
    SCOPED_TRACE(name);
    answers.clear();
    // Every case starts from the same No and Yes question. The case that reuses earlier labels
    // depends on it, and the others show that nothing of it lingers.
    dialog->ShowDialog("First", WindowButton::No, WindowButton::Yes);
    dialog->Hide();
    show();
    Settle();
    // The button that the key presses is the amber one, and only it.
    const Color amber = ComponentOn<Image>("Center")->GetColor();
    const Color onAmber = dialog->textCenterButton->GetColor();
    for (const auto& [side, label] : {std::pair{"Left", dialog->textLeftButton}, {"Right", dialog->textRightButton}}) {
      SCOPED_TRACE(side);
      const bool takesKey = ComponentOn<Button>(side)->key == ModalQuestionWindow::kAnswerKey;
      EXPECT_EQ(ComponentOn<Image>(side)->GetColor() == amber, takesKey);
      EXPECT_EQ(label->GetColor() == onAmber, takesKey);
    }
    Press("Return");
    Settle();
    EXPECT_EQ(answers, answered);
    // Where Return answers nothing, no press has closed the dialog, so it is hidden here before
    // the next case.
    dialog->Hide();
  }
}

TEST_F(QuestionDialog, ATapWhileItOpensCountsEvenWhenTheFingerIsUpASlowFrameLater) {
  // The number of frames the opening has run when the finger goes down, from none at all to well
  // into the animation.
  for (const int frames : {0, 1, 4, 12}) {
    SCOPED_TRACE(frames);
    answers.clear();
    dialog->ShowDialog("Leave?", WindowButton::No, WindowButton::Yes);
    Step(frames);
    // Brings the layout up to date first, so that the point is taken from where the button stands
    // on this frame.
    Canvas::ForceUpdate();
    const Vector2 point = Middle("Right");
    Input().PointerDown(kMouse, point);
    // One single frame longer than the whole Settle wait. The finger then comes up at the old
    // point, although the opening button may have moved on meanwhile.
    world.Step(0.34f);
    Input().PointerUp(kMouse, point);
    Settle();
    EXPECT_THAT(answers, ElementsAre("right"));
    EXPECT_FALSE(dialog->IsShow());
  }
}

TEST_F(QuestionDialog, AnInterruptedClosingLeavesItAnswerable) {
  // Each of these cuts in three frames after the tap, while the closing animation is still under
  // way.
  const std::pair<const char*, std::function<void()>> interruptions[] = {
      {"shown again", [&] { dialog->Show("Error", WindowButton::Ok); }},
      {"hidden", [&] { dialog->Hide(); }},
      {"its screen hidden",
       [&] {
         ObjectNamed("Screen")->Hide();
         ObjectNamed("Screen")->Show();
         // Hiding the screen also ends the dialog, so showing the screen again must not bring it
         // back.
         EXPECT_FALSE(dialog->IsShow());
       }},
  };
  for (const auto& [name, interrupt] : interruptions) {
    SCOPED_TRACE(name);
    answers.clear();
    Ask();
    Tap("Right");
    Step(3);
    interrupt();
    Ask();
    Tap("Left");
    Settle();
    // Exactly one answer is expected: the interrupted "right" must not turn up late, and the new
    // "left" must not be lost.
    EXPECT_THAT(answers, ElementsAre("left"));
  }
}

TEST_F(QuestionDialog, AnErrorRaisedByTheAnswerIsSeen) {
  bool wasClosed = false;
  // The handler reuses the dialog that is just closing on its answer. If that closing went on to
  // hide the window, the error would vanish before it could be read.
  dialog->OnPressRight = [&] {
    dialog->ShowReplyErrorWindow(ErrorData{.code = ErrorData::kNoConnection}, [&] { wasClosed = true; });
  };
  Ask();
  Tap("Right");
  // Far longer than the animation, so that a late hide would be noticed.
  StepFor(1);
  EXPECT_THAT(probe::VisibleTexts(), ElementsAre("Warning", "There is no connection to the server.", "Close"));

  Press("Escape");
  Settle();
  EXPECT_TRUE(wasClosed);
  EXPECT_FALSE(dialog->IsShow());
}

TEST_F(QuestionDialog, AFailingAnswerStillClosesIt) {
  dialog->OnPressRight = [] { throw std::runtime_error("broken"); };
  Ask();
  Tap("Right");
  Settle();
  EXPECT_FALSE(dialog->IsShow());
}

TEST_F(QuestionDialog, GrowsWithItsMessageUntilThatScrollsFromItsTop) {
  Ask();
  EXPECT_FLOAT_EQ(dialog->backgroundSize->GetHeight(),
                  dialog->textMessage->PreferredHeight() + dialog->minSizeBackground);

  // Sixty line breaks make the message much taller than the window may become, so the height stops
  // at the limit and the rest has to scroll.
  dialog->ShowMessageWindow(std::string(60, '\n') + "The end", "");
  Settle();
  EXPECT_FLOAT_EQ(dialog->backgroundSize->GetHeight(), 720 - dialog->minSizeBottomAndTopWindow);
  // Screen y grows upwards, so equal maxima mean that the top of the message is in view.
  EXPECT_NEAR(ScreenRect("Message").Max().y, ScreenRect("Viewport").Max().y, 1);
}

TEST_F(QuestionDialog, AHiddenHeaderLeavesNoEmptyBandAboveTheMessage) {
  const auto gapAboveMessage = [] { return ScreenRect("Frame").Max().y - ScreenRect("Message").Max().y; };
  Ask();
  const float withHeader = gapAboveMessage();
  const float frameWithHeader = ScreenRect("Frame").size.y;

  dialog->HideHeader(false);
  Settle();
  EXPECT_LT(gapAboveMessage(), withHeader);
  // Without the header, the band above the scroll area is as wide as the margin at its left, to
  // within a pixel.
  EXPECT_NEAR(ScreenRect("Frame").Max().y - ScreenRect("Scroll").Max().y,
              ScreenRect("Scroll").min.x - ScreenRect("Frame").min.x, 1);
  // The frame loses just the height that the gap lost, so the message area itself keeps its size.
  EXPECT_NEAR(ScreenRect("Frame").size.y, frameWithHeader - (withHeader - gapAboveMessage()), 1);

  dialog->HideHeader(true);
  Settle();
  EXPECT_FLOAT_EQ(gapAboveMessage(), withHeader);
}

TEST_F(QuestionDialog, AnErrorWithoutATermShowsWhatTheServerSaid) {
  // A term for the code wins over anything the server sent. Without one, the details come before
  // the message, and empty details still count as given, which leaves the bare code.
  const std::pair<ErrorData, const char*> cases[] = {
      {{.code = 110, .details = "no gold"}, "You do not have enough gold."},
      {{.code = 7, .message = "Refused", .details = "Too far"}, "Too far (code: 7)"},
      {{.code = 7, .message = "Refused"}, "Refused (code: 7)"},
      {{.code = 7, .message = "Refused", .details = ""}, "code: 7"},
  };
  for (const auto& [error, text] : cases) EXPECT_EQ(dialog->networkErrorLocalize->Localize(error), text);
}

}  // namespace
}  // namespace tarvil::ui
