/*
 * Scales the drawing resolution of chosen cameras so that rendering stays within a share of each
 * frame. While enabled, the controller puts a timer component on each measured camera and an agent
 * on each affected one. Each update it sums the timers, picks a target scale and moves the current
 * scale towards it, and the agents copy that scale to their cameras just before drawing. The time
 * limit follows the display's settings and is worked out again on every fixed update.
 */
#include "battle/presentation/dynamic_camera_resolution.h"

#include "engine/async/time.h"
#include "engine/platform/window/display.h"
#include "ui/bindings/forward.h"

namespace tarvil::battle {

TARVIL_REFLECT(CameraRenderTimeMeasure, Component) {}
TARVIL_REFLECT(DynamicCameraResolutionAgent, Component) { TARVIL_FIELDS(owner); }
TARVIL_REFLECT(DynamicCameraResolution, Component) {
  TARVIL_FIELDS(affectedCameraList, measureCameraList, timeRenderBudget, minScale, threshold, upscaleSpeed,
                manualTargetScaleEnabled, manualTargetScale);
  TARVIL_PROPERTIES(CurrentRenderTime, MaxRenderTime, TargetFrameRate, CurrentScale, TargetScale);
  TARVIL_METHODS(UpdateTargetFrameRate, ForceToMinScale);
}
TARVIL_REFLECT(DynamicCameraResolutionUI, Component) {
  TARVIL_FIELDS(dynamicCameraResolution, onTargetFrameRate, onCurrentScale, onCurrentRenderTime, onMaxRenderTime,
                onDynamicResolutionEnabled);
}

namespace {

int32_t WholeMilliseconds(float seconds) { return TruncateToInt(seconds * 1000); }

// With vertical sync the wanted rate is divided by the sync count, so 60 with a count of 2 gives
// 30. Without it the refresh rate is the ceiling. A target of zero or less stands for the refresh
// rate.
int32_t FrameRateOf(const Display& display) {
  const int wanted = display.targetFrameRate > 0 ? display.targetFrameRate : display.refreshRate;
  return display.vSyncCount >= 1 ? wanted / display.vSyncCount : std::min(wanted, display.refreshRate);
}

void DestroyAll(auto& components) {
  for (const auto& component : components) {
    if (component) component->DestroyComponentNow();
  }
  components.Clear();
}

}  // namespace

void CameraRenderTimeMeasure::OnEnable() {
  using Clock = std::chrono::steady_clock;
  camera = GetComponent<Camera>();
  subscriptions += camera->beforeRender.Subscribe(this, [this] { started = Clock::now(); });
  subscriptions += camera->afterRender.Subscribe(this, [this] { m_Elapsed = Clock::now() - started; });
}

void DynamicCameraResolutionAgent::OnEnable() {
  camera = GetComponent<Camera>();
  // The owner is read at each draw and not here, because the controller sets it only after
  // AddComponent has returned.
  subscriptions += camera->beforeRender.Subscribe(this, [this] { camera->renderScale = owner->GetCurrentScale(); });
}

void DynamicCameraResolutionAgent::OnDisable() {
  subscriptions.Clear();
  // Without this the camera would keep its last reduced scale after the agent is gone.
  if (camera) camera->renderScale = 1;
}

void DynamicCameraResolution::OnEnable() {
  for (const Handle<Camera>& camera : affectedCameraList) {
    agents.Add(camera->sceneObject->AddComponent<DynamicCameraResolutionAgent>())->owner = this;
  }
  for (const Handle<Camera>& camera : measureCameraList) {
    renderTimeMeasures.Add(camera->sceneObject->AddComponent<CameraRenderTimeMeasure>());
  }
}

void DynamicCameraResolution::OnDisable() {
  m_CurrentRenderTime = 0;
  DestroyAll(agents);
  DestroyAll(renderTimeMeasures);
}

void DynamicCameraResolution::UpdateTargetFrameRate() {
  m_targetFrameRate = FrameRateOf(Display::Get());
  // A budget of 0.5 at 60 frames a second allows about 0.0083 seconds. With a frame rate of 0 the
  // limit is 0 too, which ChooseTargetScale takes as a reason to use the lowest scale.
  m_MaxRenderTime = m_targetFrameRate == 0 ? 0 : timeRenderBudget / static_cast<float>(m_targetFrameRate);
}

void DynamicCameraResolution::OnUpdate() {
  m_CurrentRenderTime = 0;
  for (const auto& measure : renderTimeMeasures) {
    if (measure) m_CurrentRenderTime += measure->ElapsedRenderTime().count();
  }
  ChooseTargetScale();
  const float goal = GetTargetScale();
  // A lower goal applies at once, a higher one is approached step by step: from 0.5 to 1 at a
  // speed of 0.5 takes one second. The climb also starts from the value that ForceToMinScale has
  // set.
  m_currentScale = goal > m_currentScale ? MoveTowards(m_currentScale, goal, upscaleSpeed * Time::Delta()) : goal;
}

void DynamicCameraResolution::ChooseTargetScale() {
  float affordable = 1;
  if (m_MaxRenderTime == 0) {
    affordable = minScale;
  } else if (m_CurrentRenderTime > 0) {
    // Drawing time is taken to grow in proportion to scale. At scale 1, a measured 10 ms against a
    // limit of 8 ms gives 0.8.
    affordable = Clamp(m_currentScale * m_MaxRenderTime / m_CurrentRenderTime, minScale, 1.0f);
  }
  // With a threshold of 0.1, anything from 0.9 up snaps to full size. Below that, the target
  // follows only a drop of more than 0.1 or a fall to the minimum: from 1 it goes to 0.8, but from
  // 0.8 it ignores 0.75 as well as 0.85. This keeps small swings in the measured time from
  // changing the picture.
  if (affordable >= 1 - threshold) {
    m_targetScale = 1;
  } else if (m_targetScale - affordable > threshold || affordable <= minScale) {
    m_targetScale = affordable;
  }
}

void DynamicCameraResolutionUI::OnStart() {
  if (!dynamicCameraResolution) dynamicCameraResolution = GetComponent<DynamicCameraResolution>();
  ui::Forward(targetFrameRate, this, onTargetFrameRate);
  ui::Forward(currentScale, this, onCurrentScale);
  ui::Forward(currentRenderTime, this, onCurrentRenderTime);
  ui::Forward(maxRenderTime, this, onMaxRenderTime);
  ui::Forward(dynamicResolutionEnabled, this, onDynamicResolutionEnabled);
}

void DynamicCameraResolutionUI::OnUpdate() {
  if (!dynamicCameraResolution) return;
  const DynamicCameraResolution& source = *dynamicCameraResolution;
  targetFrameRate.Set(source.GetTargetFrameRate());
  currentScale.Set(source.GetCurrentScale());
  // Fractions are cut off, not rounded, so 0.0169 seconds shows as 16.
  currentRenderTime.Set(WholeMilliseconds(source.GetCurrentRenderTime()));
  maxRenderTime.Set(WholeMilliseconds(source.GetMaxRenderTime()));
  dynamicResolutionEnabled.Set(source.IsEnabled());
}

}  // namespace tarvil::battle
