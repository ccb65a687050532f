#include "journeys/other_player.h"

#include <future>

#include "engine/base/text/text.h"

namespace tarvil {

OtherPlayer::OtherPlayer(const StandinProcess& server, std::string_view nickname,
                         std::optional<drive::Driver>* ownPlayer)
    : ownPlayer(ownPlayer),
      client({ProgramFolder() / "tarvil-drive", "--server", server.Domain(), "--data-dir", data.GetPath()}) {
  Tap("AcceptTerms");
  // The newcomer's first hint covers the form, and the hints are skipped on the way to the menu.
  Tap("TutorialHint/Frame/Buttons/Center");
  Type("Nickname", nickname);
  Tap("CreatePlayer");
  Tap("TutorialHint/Frame/Buttons/Right");
  Wait("Play");
  // A newcomer's login reward opens the daily window a moment after the menu.
  Tap("DailyWindow/Frame/Close");
}

void OtherPlayer::WaitForText(std::string_view text) const {
  constexpr double kPause = 0.1;
  for (double waited = 0; !Contains(Do("texts"), text); waited += kPause) {
    if (waited > drive::Driver::kPatience) {
      throw drive::DriveError(fmt::format("The other player never read \"{}\": {}", text, Do("texts")));
    }
    Do(fmt::format("sleep {}", kPause));
  }
}

std::string OtherPlayer::Do(const std::string& command) const {
  client.WriteLine(command);
  auto reading = std::async(std::launch::async, [this] { return client.ReadLine(); });
  const auto hasAnswered = [&] { return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
  if (ownPlayer) ownPlayer->value().WaitUntil(hasAnswered, "the other player's answer", 3 * drive::Driver::kPatience);
  const std::string answer = reading.get();
  if (!answer.starts_with("ok")) throw drive::DriveError(fmt::format("The other player, at {}: {}", command, answer));
  return answer;
}

}  // namespace tarvil
