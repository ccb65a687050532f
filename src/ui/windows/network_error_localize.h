#pragma once

#include "engine/assets/asset.h"
#include "network/commands/network_reply.h"

namespace tarvil::ui {

/// Puts a server's error into the player's words.
class NetworkErrorLocalize : public Asset {
 public:
  /// The term of an error, with `{0}` for its code.
  String format = "{0}";

  /// For a code without a term, the server's own description and the code.
  String Localize(const Ref<ErrorData>& reply) const;
  String ToTerm(int32_t code) const;
};

}  // namespace tarvil::ui
