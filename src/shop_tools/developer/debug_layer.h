#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text/text.h"

namespace tarvil::shop_tools {

/// Keeps its object only in debug builds.
class HideIsNoDebug : public Component {
 private:
  void OnEnable() override;
};

/// Loads the developers' layer over the game once per process, or again after it has gone.
class LoadDebugLayer : public Component {
 public:
  static constexpr const char* kSceneName = "DebugLayer";
  static inline bool debugLayerIsLoad = false;

 private:
  void OnCreate() override;
};

/// Lets the next `LoadDebugLayer` load the layer again once this object has gone.
class DebugIfDestroy : public Component {
 private:
  void OnDestroy() override { LoadDebugLayer::debugLayerIsLoad = false; }
};

/// Shows or hides the debug buttons; the choice holds for every scene of the process.
class DebugShowHide : public Component {
 public:
  void OnPressButton();

  Handle<SceneObject> rootDebugButtons;
  static inline bool isShow = false;

 private:
  void OnCreate() override;
};

/// Which servers the client is connected to, the player's uuid and the battle's, refreshed every `timeUpdate` seconds.
class InfoClient : public Component {
 public:
  static String Describe();

  float timeUpdate = 1;
  Handle<Text> infoText;

 private:
  void OnUpdate() override;

  float currentTime = 0;
};

/// A place for the account's details in the layer; it shows nothing yet.
class InfoAccount : public Component {};

/// Writes the client's timings to the log and sends them to the lobby.
class ClientMetricsUI : public Component {
 public:
  static void DumpToConsole();
};

}  // namespace tarvil::shop_tools
