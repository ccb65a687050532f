/*
 * Holds one screen size for the whole program and wraps the render system's captured picture in a
 * texture.
 */
#include "engine/render/screen.h"

#include "engine/render/render_system.h"

namespace tarvil::inline engine {
namespace {

glm::ivec2 size{1280, 720};

}  // namespace

int Screen::Width() { return size.x; }

int Screen::Height() { return size.y; }

// `SetSize(0, 600)` gives 1 x 600.
void Screen::SetSize(int width, int height) { size = {std::max(width, 1), std::max(height, 1)}; }

Ref<Texture> Screen::Capture() { return MakeRef<Texture>(RenderSystem::Get().Capture()); }

}  // namespace tarvil::inline engine
