#pragma once

#include <chrono>

#include "engine/base/core/observable.h"
#include "engine/render/camera.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::battle {

/// Times the camera on its object.
class CameraRenderTimeMeasure : public Component {
 public:
  using Seconds = std::chrono::duration<float>;

  /// Of the last picture; zero while the camera draws nothing.
  Seconds ElapsedRenderTime() const { return camera && camera->IsActiveAndEnabled() ? m_Elapsed : Seconds(); }

  Seconds m_Elapsed{};

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  Handle<Camera> camera;
  std::chrono::steady_clock::time_point started;
  Subscriptions subscriptions;
};

class DynamicCameraResolution;

/// Has the camera on its object draw at its owner's scale.
class DynamicCameraResolutionAgent : public Component {
 public:
  Handle<DynamicCameraResolution> owner;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Handle<Camera> camera;
  Subscriptions subscriptions;
};

/// Lowers the resolution of some cameras at once when drawing takes too long, and raises it again slowly.
class DynamicCameraResolution : public Component {
 public:
  void UpdateTargetFrameRate();
  void ForceToMinScale() { m_currentScale = minScale; }

  /// In seconds.
  float GetCurrentRenderTime() const { return m_CurrentRenderTime; }
  float GetMaxRenderTime() const { return m_MaxRenderTime; }
  int32_t GetTargetFrameRate() const { return m_targetFrameRate; }
  float GetCurrentScale() const { return m_currentScale; }
  float GetTargetScale() const { return manualTargetScaleEnabled ? manualTargetScale : m_targetScale; }

  List<Handle<Camera>> affectedCameraList;
  List<Handle<Camera>> measureCameraList;
  /// The share of a frame that drawing may take.
  float timeRenderBudget = 0.5f;
  float minScale = 0.5f;
  /// A smaller change of scale is not worth making.
  float threshold = 0.1f;
  /// Scale a second.
  float upscaleSpeed = 0.5f;
  bool manualTargetScaleEnabled = false;
  float manualTargetScale = 1;

 private:
  void OnEnable() override;
  void OnStart() override { UpdateTargetFrameRate(); }
  void OnFixedUpdate() override { UpdateTargetFrameRate(); }
  void OnUpdate() override;
  void OnDisable() override;

  void ChooseTargetScale();

  int32_t m_targetFrameRate = 0;
  float m_MaxRenderTime = 0;
  float m_CurrentRenderTime = 0;
  float m_currentScale = 1;
  float m_targetScale = 1;
  List<Handle<DynamicCameraResolutionAgent>> agents;
  List<Handle<CameraRenderTimeMeasure>> renderTimeMeasures;
};

/// Feeds a panel with the figures of a dynamic resolution. Times are whole milliseconds.
class DynamicCameraResolutionUI : public Component {
 public:
  /// That of its own object unless set.
  Handle<DynamicCameraResolution> dynamicCameraResolution;

  ui::UniEventInt onTargetFrameRate;
  ui::UniEventFloat onCurrentScale;
  ui::UniEventInt onCurrentRenderTime;
  ui::UniEventInt onMaxRenderTime;
  ui::UniEventBool onDynamicResolutionEnabled;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Observable<int32_t> targetFrameRate{0};
  Observable<float> currentScale{0};
  Observable<int32_t> currentRenderTime{0};
  Observable<int32_t> maxRenderTime{0};
  Observable<bool> dynamicResolutionEnabled{false};
};

}  // namespace tarvil::battle
