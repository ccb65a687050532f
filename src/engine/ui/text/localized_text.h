#pragma once

#include "engine/base/data/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace tarvil::inline engine {

/// Shows a term's translation in the `Text` of its object, and follows the language. Each `{name}` in the translation
/// is replaced by the parameter of that name. With no term it leaves the text alone.
class LocalizedText : public Component {
 public:
  String GetTerm() const { return term; }
  void SetTerm(String value);
  void SetParameter(String name, String value);
  /// Sets the parameter `{0}`, for a signal to call.
  void SetValue(String value) { SetParameter("0", std::move(value)); }
  void SetNumber(int32_t value);

  /// The term itself when it has no translation.
  String Translation() const;

  OrderedMap<String, String> parameters;
  /// Raised with each text, for a target other than a label.
  SignalString onLocalized;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void Show();

  String term;
  Subscriptions subscriptions;
};

/// Lets a scene's bindings switch the language.
class LanguageChooser : public Component {
 public:
  void Choose(String language);
};

}  // namespace tarvil::inline engine
