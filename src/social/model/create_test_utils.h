#pragma once

#include "network/records/player/cards.h"

namespace tarvil::social {

/// Made-up players for the emulators of the social screens.
struct CreateTestUtils {
  /// With a random portrait and rank.
  static Ref<ShortUserInfo> CreateUserInfo(const String& name, const String& uuid);
  static String RandomPortrait();
};

}  // namespace tarvil::social
