/*
 * Builds player cards in which the name and uuid are the caller's, the portrait and rank are
 * random, and the rest is fixed.
 */
#include "social/model/create_test_utils.h"

#include "engine/base/math/random.h"

namespace tarvil::social {

Ref<ShortUserInfo> CreateTestUtils::CreateUserInfo(const String& name, const String& uuid) {
  constexpr int kHighestRank = 39;
  return ShortUserInfo{.uuid = uuid,
                       .nickname = name,
                       .gender = "man",
                       .avatar = RandomPortrait(),
                       .level = 1,
                       .rank = "",
                       .rankindex = Random::Range(1, kHighestRank + 1)};
}

String CreateTestUtils::RandomPortrait() {
  // `Range` leaves out its upper bound, hence the + 1: results run from portrait1 to portrait9.
  constexpr int kPortraits = 9;
  return fmt::format("portrait{}", Random::Range(1, kPortraits + 1));
}

}  // namespace tarvil::social
