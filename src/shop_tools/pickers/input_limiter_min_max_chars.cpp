/*
 * Tells three signals whether the text is too short, too long or within range. Each length check
 * invokes all three, so listeners get false as well as true and can undo what an earlier true
 * switched on.
 */
#include "shop_tools/pickers/input_limiter_min_max_chars.h"

#include "engine/base/text/text.h"

namespace tarvil::shop_tools {

TARVIL_RECORD(RangeInt, Asset, min, max)
TARVIL_RECORD(InputLimiterMinMaxChars, Component, inputField, rangeChars, onOverflowToMin, onOverflowToMax,
              onSuccessSize)

void InputLimiterMinMaxChars::OnChangeInput(const String& text) {
  if (text.IsNull()) return;
  const int length = Utf16Length(text);
  onOverflowToMin.Invoke(length < rangeChars->min);
  onOverflowToMax.Invoke(length > rangeChars->max);
  // Both ends count as valid: with a range of 3 to 16, lengths 3 and 16 give true, 2 and 17 false.
  onSuccessSize.Invoke(rangeChars->min <= length && length <= rangeChars->max);
}

void InputLimiterMinMaxChars::OnEnable() {
  inputField->SetCharacterLimit(rangeChars->max);
  // Gives listeners the state of the text that is already there, before the first change.
  OnChangeInput(inputField->GetText());
  subscriptions += inputField->onValueChanged.Subscribe(this, &InputLimiterMinMaxChars::OnChangeInput);
}

}  // namespace tarvil::shop_tools
