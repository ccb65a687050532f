#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "bench/rows.h"

namespace tarvil::bench {

/// The waits and transitions from the start to a main menu that takes taps, for a known player: the start scene waits
/// half a second before it checks the content, and the move into the menu fades out and in, 0.7 seconds each.
constexpr double kPrescribedStartSeconds = 1.9;
/// The single frames that the game is meant to wait on the same way: one before it asks for the server's resources,
/// the three hand-overs of the sign-in (each connection's "connected", and the authorization's reply) that reach the
/// main thread on the next pass of the dispatcher, one after the first load of the transition scene, and one on each
/// side of the move's work.
constexpr int kPrescribedStartFrames = 7;

/// The allowance of the start, less the room given for the window: the waits above, with the frames at the game's
/// default frame rate.
double PrescribedStartSeconds();

/// The body of a child process, which runs the game as the player's program does: "first" signs up a new player and
/// downloads what the battles need; "menu", "battle", "wire" and "download" measure the game there.
int RunChildKind(std::string_view kind, std::span<const char* const> arguments);

/// Fills `contentFolder` with the stand-in's content and a bundle of `kBigBundleBytes` pseudo-random bytes named
/// `kBigBundleName`, listed with its sum. Returns the sum.
std::string PrepareBigBundle(const std::filesystem::path& contentFolder);
constexpr std::string_view kBigBundleName = "benchbundle";
constexpr size_t kBigBundleBytes = size_t{256} << 20;
/// The floor of the download: `curl -o` of the bundle into `folder`, then `md5sum`. NaN when the sum is wrong.
double BareDownloadSeconds(const std::string& url, const std::filesystem::path& folder, const std::string& md5);

void AddMenuRows(Table& table, const Figures& figures);
void AddWireRow(Table& table, const Figures& figures);
void AddBattleRows(Table& table, const Figures& figures);
/// The floors are bare draws of as many triangles as the hip view and the scope had.
void AddBattleFrameRow(Table& table, const Figures& battle, double bareHip, double bareScope);
void AddDownloadRows(Table& table, const Figures& figures, double bareSeconds);

}  // namespace tarvil::bench
