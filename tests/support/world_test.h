#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/scene/world.h"

namespace tarvil {

/// A test with a world whose frames it steps by hand.
class WorldTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  // The screen's size outlives the world, so a test that sets it would leave it for the next one.
  WorldTest() { Screen::SetSize(kScreenWidth, kScreenHeight); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  void StepFor(float seconds) { Step(RoundedFrames(seconds)); }

  /// Steps until the condition holds, giving other threads real time. False when that takes too long.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Step();
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  /// A component on a new object of its own.
  template <class T>
  static Handle<T> Spawn(String name = "Object", const Handle<SceneObject>& parent = nullptr) {
    return SceneObject::Create(std::move(name), parent)->template AddComponent<T>();
  }

  World world;

 private:
  static constexpr int kScreenWidth = 1280;
  static constexpr int kScreenHeight = 720;

  static int RoundedFrames(float seconds) { return static_cast<int>(std::lround(seconds / kFrame)); }
};

}  // namespace tarvil
