#pragma once

#include "core/motion/change_value_to_time.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/text/text.h"
#include "ui/windows/network_error_localize.h"

namespace tarvil::ui {

/// The dialog for questions, messages and server errors. A press closes it and then runs that button's callback.
///
/// Labels and callbacks stay from one use to the next, so whoever shows a shared dialog sets or clears the callback of
/// every button that it shows.
class ModalQuestionWindow : public Component {
 public:
  enum class WindowButton : int32_t { Yes, No, Ok, Accept, Reject, Repeat, Close };
  enum ButtonIndex : int32_t { kLeft, kRight, kCenter, kClose };

  Callback<> OnPressClose;
  Callback<> OnPressLeft;
  Callback<> OnPressCenter;
  Callback<> OnPressRight;

  Handle<Text> textHeader;
  Handle<Text> textMessage;
  Handle<Text> textLeftButton;
  Handle<Text> textRightButton;
  Handle<Text> textCenterButton;
  Handle<SceneObject> buttonLeftButton;
  Handle<SceneObject> buttonRightButton;
  Handle<SceneObject> buttonCenterButton;
  Handle<SceneObject> buttonClose;
  /// Active while the dialog is shown.
  Handle<SceneObject> root;
  Handle<SceneObject> windowRoot;
  Handle<ITime> showAnimation;
  Ref<NetworkErrorLocalize> networkErrorLocalize;
  Handle<SceneObject> header;
  Handle<RectTransform> contentScrollerRoot;
  /// The height of the dialog beyond that of its message.
  float minSizeBackground = 0;
  /// The part of the screen's height that a long message leaves free.
  float minSizeBottomAndTopWindow = 0;
  Handle<Canvas> canvasScaler;
  Handle<RectTransform> backgroundSize;
  /// Where the message is. While the header is hidden it rises to lie as far from the top as from the sides, and the
  /// dialog is that much shorter. May be absent.
  Handle<RectTransform> messageArea;

  /// With the labels that the buttons had before.
  void Show(const String& message, const String& headerText, bool isTwoButtons);
  void Show(const String& message, bool isTwoButtons) { Show(message, "", isTwoButtons); }
  void Show(const String& text, const String& headerText, WindowButton centerButton);
  void Show(const String& text, WindowButton centerButton) { Show(text, "", centerButton); }
  void ShowDialog(const String& text, const String& headerText, WindowButton leftButton, WindowButton rightButton);
  void ShowDialog(const String& text, WindowButton leftButton, WindowButton rightButton) {
    ShowDialog(text, "", leftButton, rightButton);
  }
  virtual void ShowMessageWindow(const String& message, const String& headerText, Callback<> onClose = {});
  void ShowReplyErrorWindow(const Ref<ErrorData>& reply, Callback<> onClose = {});
  void Hide();
  bool IsShow() const { return root->IsActiveSelf(); }

  void SetText(const String& text) { textMessage->SetText(text); }
  /// Shows the header, also for an empty text.
  void SetHeaderText(const String& text);
  // For these two, true shows and false hides.
  void HideHeader(bool isShow);
  void HideButtonClose(bool isShow);
  void HideAllButtons();
  /// Free labels say nothing of what the buttons do, so neither side button keeps the answering key.
  void SetTextButtons(const String& left, const String& right, const String& center);
  /// A side button takes the answering key (`kAnswerKey`) only when its kind turns the question down, so a key never
  /// agrees to what a question asks: to spend, to dissolve, to leave. The button with the key is drawn as the primary
  /// one and the other as secondary, so that a keyboard player sees what the key presses.
  void SetTextLeftButton(WindowButton kind) { SetSideButton(*textLeftButton, buttonLeftButton, kind); }
  void SetTextRightButton(WindowButton kind) { SetSideButton(*textRightButton, buttonRightButton, kind); }
  void SetTextCenterButton(WindowButton kind) { SetTextOnButton(*textCenterButton, kind); }

  static constexpr std::string_view kAnswerKey = "Return";

  /// Takes a `ButtonIndex`. Ignored while the dialog closes after an earlier press.
  virtual void OnPressButton(int32_t index);
  /// What it throws is logged, so the dialog still closes.
  static void LaunchAction(const Callback<>& action) { Guarded(action); }
  void AnimationShow(Callback<> onEnd = {});
  void AnimationHide(Callback<> onEnd = {});

 private:
  void OnUpdate() override { UpdateBackgroundSize(); }
  void OnDisable() override;

  /// What tells a primary button from a secondary one.
  struct ButtonLook {
    Color color;
    Color shade;
    Color borderColor;
    Color labelColor;
  };

  static void SetTextOnButton(Text& label, WindowButton kind);
  void SetSideButton(Text& label, const Handle<SceneObject>& button, WindowButton kind);
  void SetAnswerKey(const Handle<SceneObject>& button, Text& label, bool answers);
  static ButtonLook LookOf(const Handle<SceneObject>& button, const Text& label);
  void UpdateBackgroundSize();
  /// How much nearer the top the message lies for want of a header.
  float PlaceMessageArea();
  Callback<> CallbackOf(int32_t index) const;
  void Answer(int32_t index);
  void StopAnimation();
  Routine Animate(bool isClosing, Callback<> onEnd);

  bool isAnimated = false;
  uint32_t timesShown = 0;
  std::optional<float> messageTopUnderHeader;
  /// Taken from the buttons as the layout draws them, the centre one primary and the left one secondary, before any
  /// is restyled.
  std::optional<ButtonLook> primaryLook;
  std::optional<ButtonLook> secondaryLook;
};

using WindowButton = ModalQuestionWindow::WindowButton;

}  // namespace tarvil::ui
