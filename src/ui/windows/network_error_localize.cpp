/*
 * Turns an error reply into text: the term for its code wins, then the reply's details or message
 * with the code, then the code alone.
 */
#include "ui/windows/network_error_localize.h"

#include "engine/assets/terms.h"
#include "engine/base/text/format.h"
#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_REFLECT(NetworkErrorLocalize, Asset) {
  TARVIL_FIELDS(format);
  TARVIL_METHODS(Localize, ToTerm);
}

String NetworkErrorLocalize::Localize(const Ref<ErrorData>& reply) const {
  if (String text = Terms::Find(ToTerm(reply->code)); !text.IsNull()) return text;
  const String description = reply->details.Or(reply->message);
  if (description.empty()) return Format("code: {0}", reply->code);
  return Format("{0} (code: {1})", description, reply->code);
}

// With the format left at its default, code 110 gives the term 110.
String NetworkErrorLocalize::ToTerm(int32_t code) const { return FormatInvariant(format, code); }

}  // namespace tarvil::ui
