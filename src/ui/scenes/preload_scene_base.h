#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "network/connection/abstract_connection.h"

namespace tarvil::ui {

struct SceneNames {
  static constexpr std::string_view LoadingScene = "LoadingScene";
  static constexpr std::string_view SceneDispatcher = "1.SceneDispatcher";
  static constexpr std::string_view MainMenu = "MainMenu";
};

/// The root of a screen, on one of its scene's root objects. The dispatcher hides such a scene while it is out of
/// focus, and tells the root when it gains and loses the focus.
class PreloadSceneBase : public Component {
 public:
  /// The server whose connection initialises this scene.
  virtual ServerType InitIfConnectThisServer() const { return ServerType::LobbyServer; }
  /// Also runs, in hidden scenes too, when that server connects again; so it may run twice without an exit between.
  virtual void OnEnterPreloadScene() {}
  virtual void OnExitPreloadScene() {}
  virtual void OnLoadComplete() {}
  virtual void OnBeforeUploadScene() {}

 protected:
  virtual void OnDisconnectToServer(const ConnectingInfo& /*connectingInfo*/) {}
  virtual void OnConnectToServer(const ConnectingInfo& connectingInfo);
  /// At creation, when the scene's server is connected already.
  virtual void InitIfConnect(const ConnectingInfo& /*connectingInfo*/) {}
  virtual void AfterCreate() {}
  void OnCreate() override;

  static bool CheckIsConnect(ServerType type);

 private:
  void CheckConnectedAndCallInit(ServerType type);
};

}  // namespace tarvil::ui
