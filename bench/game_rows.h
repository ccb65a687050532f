#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "bench/rows.h"

namespace tarvil::bench {

/// The waits and transitions from the start to the main menu of a known player: the move into the menu fades out and
/// in, 0.7 seconds each.
constexpr double kPrescribedStartSeconds = 1.4;

/// The body of a child process: "bare" opens a window with a context and nothing else; "first" signs up a new player
/// and downloads what the battles need; "menu" and "battle" measure the game there.
int RunChildKind(std::string_view kind, std::span<const char* const> arguments);

void AddMenuRows(Table& table, const std::map<std::string, double>& figures);
void AddWireRow(Table& table, const std::map<std::string, double>& figures);
void AddBattleRows(Table& table, const std::map<std::string, double>& figures);

}  // namespace tarvil::bench
