/*
 * Runs one reusable window that shows a message with one or two buttons and answers through stored
 * callbacks. The other ways to open it go through the first Show, which sets the texts, fits the
 * background and starts the opening animation; captions follow. A press starts the closing
 * animation, and its end calls Answer, which runs the button's callback and hides the window.
 * Starting or stopping an animation drops the one under way together with its end action, so a new
 * Show or a Hide cancels an answer not yet given.
 */
#include "ui/windows/modal_question_window.h"

#include "core/analytics/analytics_service.h"
#include "core/localization/localization.h"
#include "core/motion/timed_routine_helpers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"

namespace tarvil::ui {

TARVIL_ENUM(WindowButton, Yes, No, Ok, Accept, Reject, Repeat, Close)

TARVIL_REFLECT(ModalQuestionWindow, Component) {
  TARVIL_FIELDS(textHeader, textMessage, textLeftButton, textRightButton, textCenterButton, buttonLeftButton,
                buttonRightButton, buttonCenterButton, buttonClose, root, windowRoot, showAnimation,
                networkErrorLocalize, header, contentScrollerRoot, minSizeBackground, minSizeBottomAndTopWindow,
                canvasScaler, backgroundSize, messageArea);
  TARVIL_METHODS(OnPressButton, Hide, SetText, SetHeaderText, HideHeader, HideButtonClose);
}

namespace {

constexpr float kAnimationSeconds = 0.2f;
constexpr float kOpeningScale = 0.1f;
constexpr float kHeightTolerance = 0.01f;
/// In the order of `WindowButton`.
constexpr std::array kButtonTerms{"Yes", "No", "OK", "accept", "reject", "repeat", "close"};

}  // namespace

void ModalQuestionWindow::Show(const String& message, const String& headerText, bool isTwoButtons) {
  // Lets Answer notice that a callback has opened the window again.
  ++timesShown;
  SetText(message);
  SetHeaderText(headerText);
  if (root) root->Show();
  UpdateBackgroundSize();
  AnimationShow();
  buttonLeftButton->SetActive(isTwoButtons);
  buttonRightButton->SetActive(isTwoButtons);
  buttonCenterButton->SetActive(!isTwoButtons);
}

void ModalQuestionWindow::Show(const String& text, const String& headerText, WindowButton centerButton) {
  Show(text, headerText, false);
  SetTextCenterButton(centerButton);
}

void ModalQuestionWindow::ShowDialog(const String& text, const String& headerText, WindowButton leftButton,
                                     WindowButton rightButton) {
  Show(text, headerText, true);
  SetTextLeftButton(leftButton);
  SetTextRightButton(rightButton);
}

void ModalQuestionWindow::ShowMessageWindow(const String& message, const String& headerText, Callback<> onClose) {
  HideButtonClose(false);
  // Both answers run the same callback, though only the centre button is on show here.
  OnPressClose = OnPressCenter = std::move(onClose);
  Show(message, headerText, false);
  Canvas::ForceUpdate();
  SetTextButtons("", "", Localization::GetCommon("close"));
}

void ModalQuestionWindow::ShowReplyErrorWindow(const Ref<ErrorData>& reply, Callback<> onClose) {
  Analytics().SendParamEvent("show_error_from_server", "error_code", reply->code);
  ShowMessageWindow(networkErrorLocalize->Localize(reply), Localization::GetCommon("warning"), std::move(onClose));
}

void ModalQuestionWindow::Hide() {
  // Must come before the root is hidden: it clears `isAnimated`, so an OnDisable caused by the
  // hiding doesn't call Hide again.
  StopAnimation();
  if (root) root->Hide();
}

void ModalQuestionWindow::OnDisable() {
  // Hidden with its screen in mid-animation, it must not come back half faded.
  if (isAnimated) Hide();
  // An opening that was cut short jumps to its shown end.
  if (showAnimation) showAnimation->ChangeValue(1);
}

void ModalQuestionWindow::SetHeaderText(const String& text) {
  if (textHeader) textHeader->SetText(text);
  // Every Show brings the header back, so a window without one needs HideHeader(false) after Show.
  HideHeader(true);
}

// The argument is the wanted state: true shows the header, false hides it.
void ModalQuestionWindow::HideHeader(bool isShow) {
  if (!header || header->IsActiveSelf() == isShow) return;
  header->SetActive(isShow);
  // Shaped at once, so that the buttons are already where a first tap is aimed.
  if (root && IsShow()) UpdateBackgroundSize();
}

void ModalQuestionWindow::HideButtonClose(bool isShow) {
  if (buttonClose) buttonClose->SetActive(isShow);
}

void ModalQuestionWindow::HideAllButtons() {
  for (const auto& button : {buttonLeftButton, buttonRightButton, buttonCenterButton}) button->Hide();
}

void ModalQuestionWindow::SetTextButtons(const String& left, const String& right, const String& center) {
  textLeftButton->SetText(left);
  textRightButton->SetText(right);
  textCenterButton->SetText(center);
  SetAnswerKey(buttonLeftButton, *textLeftButton, false);
  SetAnswerKey(buttonRightButton, *textRightButton, false);
}

void ModalQuestionWindow::SetTextOnButton(Text& label, WindowButton kind) {
  const auto index = static_cast<size_t>(kind);
  // A kind outside the table gives a blank caption.
  label.SetText(index < kButtonTerms.size() ? Localization::GetCommon(kButtonTerms[index]) : "");
}

void ModalQuestionWindow::SetSideButton(Text& label, const Handle<SceneObject>& button, WindowButton kind) {
  SetTextOnButton(label, kind);
  // The declining kinds get the answer key. For Yes on the left and No on the right, the right
  // button takes the key and the look of the centre button, and the left one has the secondary
  // look.
  SetAnswerKey(button, label, kind == WindowButton::No || kind == WindowButton::Reject || kind == WindowButton::Close);
}

void ModalQuestionWindow::SetAnswerKey(const Handle<SceneObject>& button, Text& label, bool answers) {
  // Written in both cases, because the buttons are reused and would keep the key of an earlier
  // dialog.
  if (const auto control = button->GetComponent<Button>()) control->key = answers ? String(kAnswerKey) : String();
  // Both looks are read once, before the first repaint. The left button may wear the primary look
  // later, and reading it then would lose the secondary one.
  if (!primaryLook) primaryLook = LookOf(buttonCenterButton, *textCenterButton);
  if (!secondaryLook) secondaryLook = LookOf(buttonLeftButton, *textLeftButton);
  const ButtonLook& look = answers ? *primaryLook : *secondaryLook;
  if (const auto image = button->GetComponent<Image>()) {
    image->SetColor(look.color);
    image->SetShade(look.shade);
    image->SetBorderColor(look.borderColor);
  }
  label.SetColor(look.labelColor);
}

ModalQuestionWindow::ButtonLook ModalQuestionWindow::LookOf(const Handle<SceneObject>& button, const Text& label) {
  ButtonLook look{.labelColor = label.GetColor()};
  if (const auto image = button->GetComponent<Image>()) {
    look.color = image->GetColor();
    look.shade = image->GetShade();
    look.borderColor = image->GetBorderColor();
  }
  return look;
}

void ModalQuestionWindow::UpdateBackgroundSize() {
  if (!textMessage || !backgroundSize) return;
  const float textHeight = textMessage->PreferredHeight();
  if (std::abs(backgroundSize->GetHeight() - textHeight) <= kHeightTolerance) return;

  // The height that the window needs besides its text. PlaceMessageArea also moves the message,
  // and what it gains from a hidden header is taken off here.
  const float aroundText = minSizeBackground - PlaceMessageArea();
  const float tallest = canvasScaler->referenceResolution.y - minSizeBottomAndTopWindow;
  // With 300 around the text and a `tallest` of 880, a text of 400 makes the window 700 high,
  // while one of 700 would need 1000, so the window stops at 880 and the text scrolls.
  const bool scrolls = textHeight > tallest - aroundText;
  backgroundSize->SetHeight(scrolls ? tallest : textHeight + aroundText);
  // A scrolling text hangs from its top, a shorter one sits around its middle.
  contentScrollerRoot->SetPivot({0, scrolls ? 1 : 0.5f});
  contentScrollerRoot->SetHeight(textHeight);
}

float ModalQuestionWindow::PlaceMessageArea() {
  if (!messageArea || !header) return 0;
  const Vector2 top = messageArea->GetOffsetMax();
  // Kept from the first call, before this method has moved the area; a later reading could already
  // include the rise.
  if (!messageTopUnderHeader) messageTopUnderHeader = top.y;
  const float sideMargin = messageArea->GetOffsetMin().x;
  // Without a header the gap above the message shrinks to the side margin. With a top of -90 and a
  // margin of 20, the rise is 70 and the new top -20. It never goes below zero, so the message
  // isn't pushed down.
  const float rise = header->IsActiveSelf() ? 0 : std::max(0.0f, -*messageTopUnderHeader - sideMargin);
  const float wanted = *messageTopUnderHeader + rise;
  if (std::abs(top.y - wanted) > kHeightTolerance) messageArea->SetOffsetMax({top.x, wanted});
  return rise;
}

void ModalQuestionWindow::OnPressButton(int32_t index) {
  // A second press during the closing animation is ignored, so one window gives one answer.
  if (isAnimated) return;
  AnimationHide([this, index] { Answer(index); });
  // Set after AnimationHide, which clears it through StopAnimation. In an inactive hierarchy it
  // stays false and can't block later presses.
  isAnimated = sceneObject->IsActiveInHierarchy();
}

void ModalQuestionWindow::Answer(int32_t index) {
  // Cleared before the callback, so that a window opened from it takes presses.
  isAnimated = false;
  const uint32_t answered = timesShown;
  LaunchAction(CallbackOf(index));
  // The callback may have had something new to say, such as the error of the request that it sent.
  if (timesShown == answered) Hide();
}

// Returns a copy, so the callback may replace the stored ones while it runs. An unknown index
// gives an empty callback.
Callback<> ModalQuestionWindow::CallbackOf(int32_t index) const {
  switch (index) {
    case kLeft:
      return OnPressLeft;
    case kRight:
      return OnPressRight;
    case kCenter:
      return OnPressCenter;
    case kClose:
      return OnPressClose;
    default:
      return {};
  }
}

void ModalQuestionWindow::AnimationShow(Callback<> onEnd) {
  StopAnimation();
  windowRoot->SetLocalScale(Vector3(kOpeningScale));
  Animate(false, std::move(onEnd));
}

void ModalQuestionWindow::AnimationHide(Callback<> onEnd) {
  StopAnimation();
  // The close starts at full size, even if it cuts off an opening.
  windowRoot->SetLocalScale(Vector3(1));
  Animate(true, std::move(onEnd));
}

void ModalQuestionWindow::StopAnimation() {
  StopAllRoutines();
  isAnimated = false;
}

Routine ModalQuestionWindow::Animate(bool isClosing, Callback<> onEnd) {
  // Closing plays the same animation backwards.
  co_await TimedRoutineHelpers::ChageFloatToTime2(*this, kAnimationSeconds, isClosing,
                                                  {showAnimation, &ITime::ChangeValue});
  onEnd();
}

}  // namespace tarvil::ui
