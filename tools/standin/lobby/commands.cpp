/*
 * Runs a command by name, refusing unknown ones and most others until the player is created, then
 * pushes account changes and saves if the command changes state.
 */
#include "standin/lobby/commands.h"

#include "standin/lobby/account.h"

namespace tarvil::standin {

Json Commands::Run(const std::string& name, const Call& call) const {
  const auto found = entries.find(name);
  Require(found != entries.end(), "Unknown command.", ErrorCode::UnknownCommand);
  const bool needsNoPlayer = name == "user.create" || name == "user.info" || name == "user.set_state" ||
                             name == "user.send_metrics" || name == "user.update" || name.starts_with("model.");
  Require(needsNoPlayer || call.player.IsCreated(), "Create a player first.");

  // Read before the handler runs, since that may create the player, who then gets no push from
  // here.
  const bool wasCreated = call.player.IsCreated();
  Json reply = found->second.handler(call);
  if (!found->second.changesState) return reply;
  if (wasCreated) PushAccountChanges(call.realm, call.player);
  call.realm.Save();
  return reply;
}

}  // namespace tarvil::standin
