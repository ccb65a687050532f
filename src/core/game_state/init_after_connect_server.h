#pragma once

#include "engine/scene/component.h"
#include "network/connection/abstract_connection.h"

namespace tarvil::inline core {

/// The base of a component that has something to do for each server that is, or becomes, connected.
class InitAfterConnectServer : public Component {
 protected:
  void OnCreate() override;

  virtual void OnDisconnectToServer(const ConnectingInfo& /*info*/) {}
  virtual void OnConnectToServer(const ConnectingInfo& info) { InitIfConnect(info); }
  virtual void InitIfConnect(const ConnectingInfo& /*info*/) {}
  virtual void AfterCreate() {}
};

class InventoryUserService : public Component {};

}  // namespace tarvil::inline core
