#include "engine/render/render_system.h"

#include "engine/render/internal/camera_pass.h"
#include "engine/render/internal/gpu_copies.h"
#include "engine/render/internal/overlay_pass.h"
#include "engine/render/screen.h"
#include "engine/render/stage.h"

namespace tarvil::inline engine {

struct RenderSystem::Passes {
  explicit Passes(FrameStats& stats) : camera(stats), overlay(stats) {}

  void SortCameras() {
    const auto rank = [](const Handle<Camera>& camera) { return std::pair(!camera->targetTexture, camera->order); };
    cameras.clear();
    for (Camera* each : Stage::Current().cameras) {
      cameras.insert(std::ranges::upper_bound(cameras, rank(each), {}, rank), each);
    }
  }

  CameraPass camera;
  OverlayPass overlay;
  std::vector<Handle<Camera>> cameras;
};

RenderSystem::RenderSystem() = default;

RenderSystem::~RenderSystem() {
  if (!attached) return;
  passes.reset();
  GlObject::ForgetAll();
}

void RenderSystem::Attach() {
  attached = true;
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

void RenderSystem::OnPhase(FramePhase phase) {
  if (phase == FramePhase::Render && attached && drawsFrames) Draw(nullptr);
}

Bitmap RenderSystem::Capture() {
  Bitmap picture(Screen::Width(), Screen::Height());
  if (attached) {
    RenderTexture screen(picture.Width(), picture.Height());
    Draw(&screen);
    glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    DrawInto(nullptr);
  }
  for (Color32& pixel : picture.Pixels()) pixel.a = 255;
  return picture;
}

void RenderSystem::Draw(RenderTexture* screen) {
  // The passes' shaders are built for the first picture, so that the window and the first scene need not wait for them.
  if (!passes) passes = std::make_unique<Passes>(stats);
  stats = {};
  const OverlayBatch& overlay = World::System<Overlay>().Collect();
  // The textures that changed, the glyphs that the interface has just drawn among them, and the pictures that it shows
  // for the first time go to the device all at once, before any draw of this frame: a renderer that works behind the
  // calls then need not stop to finish this frame's draws for each of them.
  GpuTexture::SendChanges();
  OverlayPass::NoteSmallerPictures(overlay);
  thread_local std::vector<Texture*> arriving;
  arriving.clear();
  for (const OverlayBatch::Draw& draw : overlay.Draws()) {
    if (draw.texture && !GpuTexture::IsCurrent(*draw.texture)) arriving.push_back(draw.texture.Get());
  }
  if (!arriving.empty()) GpuTexture::Send(arriving);
  passes->overlay.Begin(overlay);
  passes->SortCameras();

  const auto drawsAside = [](const Handle<Camera>& camera) { return static_cast<bool>(camera->targetTexture); };
  const auto onScreen = std::ranges::partition_point(passes->cameras, drawsAside);
  for (const Handle<Camera>& camera : std::span(passes->cameras.begin(), onScreen)) {
    if (camera) passes->camera.Draw(camera, screen);
  }

  DrawInto(screen);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  for (const Handle<Camera>& camera : std::span(onScreen, passes->cameras.end())) {
    if (!camera) continue;
    passes->overlay.DrawBelow(camera->order);
    passes->camera.Draw(camera, screen);
    DrawInto(screen);
  }
  passes->overlay.DrawBelow(std::numeric_limits<int64_t>::max());
  GpuTexture::LetGoOfUnseen();
}

}  // namespace tarvil::inline engine
