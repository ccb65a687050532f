#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/outside/outside_service.h"

namespace tarvil::inline engine {

class LocalGamesAccount;

/// The platform's games account, by which a player can sign in on any device. Answers come on the main thread.
class GamesAccount : public OutsideService<GamesAccount, LocalGamesAccount> {
 public:
  using AuthenticateHandler = std::function<void(bool success, const std::string& reason)>;
  using AuthCodeHandler = std::function<void(const std::optional<std::string>& code)>;

  virtual bool IsInstalled() const = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual std::string UserName() const = 0;
  /// Signs in without asking the player anything.
  virtual void Authenticate(AuthenticateHandler onDone) = 0;
  /// A code that the game's server can exchange for the player's identity.
  virtual void RequestServerAuthCode(AuthCodeHandler onCode) = 0;
};

/// Answers at once, as its fields say.
class LocalGamesAccount : public GamesAccount {
 public:
  bool IsInstalled() const override { return installed; }
  bool IsAuthenticated() const override { return authenticated; }
  std::string UserName() const override { return userName; }

  void Authenticate(AuthenticateHandler onDone) override {
    authenticated = installed && !refusal;
    onDone(authenticated, refusal.value_or(""));
  }

  void RequestServerAuthCode(AuthCodeHandler onCode) override { onCode(authenticated ? authCode : std::nullopt); }

  bool installed = false;
  bool authenticated = false;
  /// The reason with which signing in fails.
  std::optional<std::string> refusal;
  std::string userName = "Player";
  std::optional<std::string> authCode;
};

}  // namespace tarvil::inline engine
