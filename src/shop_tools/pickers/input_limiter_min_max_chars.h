#pragma once

#include "engine/assets/asset.h"
#include "engine/ui/controls/input_field.h"

namespace tarvil::shop_tools {

class RangeInt : public Asset {
 public:
  int32_t min = 0;
  int32_t max = 0;
};

/// Stops a field at its longest text, and tells whether the length is right, in the servers' 16-bit units.
class InputLimiterMinMaxChars : public Component {
 public:
  void OnChangeInput(const String& text);

  Handle<InputField> inputField;
  Ref<RangeInt> rangeChars;
  SignalBool onOverflowToMin;
  SignalBool onOverflowToMax;
  SignalBool onSuccessSize;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  Subscriptions subscriptions;
};

}  // namespace tarvil::shop_tools
