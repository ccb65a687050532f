// The floor that the game's start, memory and battle frames stand on: a bare 1280x720 window with an OpenGL ES 3
// context, in a program that links nothing of the game, only SDL and the GL library.
//
//     tarvil-bare-window              opens the window, clears and shows it, and prints "ready" and its peak memory
//     tarvil-bare-window TRIANGLES    one textured draw of that many triangles, covering the screen once, timed
//
// It answers the bench in lines of "figure NAME VALUE", as the game's children do.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "bench/child_report.h"

namespace {

using tarvil::bench::Median;
using tarvil::bench::PeakBytes;
using tarvil::bench::Say;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kMeasuredFrames = 240;

/// The window as the game asks for it: an OpenGL ES 3 context with a depth buffer, out of sight.
class BareWindow {
 public:
  BareWindow() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_OPENGL);
    if (!window) throw std::runtime_error(SDL_GetError());
    context = SDL_GL_CreateContext(window);
    if (!context) throw std::runtime_error(SDL_GetError());
  }
  BareWindow(const BareWindow&) = delete;
  BareWindow& operator=(const BareWindow&) = delete;
  ~BareWindow() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  SDL_Window* window = nullptr;

 private:
  SDL_GLContext context = nullptr;
};

void RunBare() {
  const BareWindow bare;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(bare.window);
  std::printf("ready\n");
  Say("peakBytes", PeakBytes());
}

GLuint CompileShader(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) throw std::runtime_error("a bare shader does not compile");
  return shader;
}

void RunBareDraw(int triangles) {
  const BareWindow bare;

  const GLuint program = glCreateProgram();
  glAttachShader(program, CompileShader(GL_VERTEX_SHADER, R"(#version 300 es
    layout(location = 0) in vec2 position;
    out vec2 uv;
    void main() { uv = position * 0.5 + 0.5; gl_Position = vec4(position, 0.0, 1.0); })"));
  glAttachShader(program, CompileShader(GL_FRAGMENT_SHADER, R"(#version 300 es
    precision mediump float;
    in vec2 uv;
    uniform sampler2D picture;
    out vec4 color;
    void main() { color = texture(picture, uv); })"));
  glLinkProgram(program);
  glUseProgram(program);

  constexpr int kSide = 256;
  std::vector<uint32_t> pixels(kSide * kSide);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint32_t>(i * 2654435761u) | 0xFF000000u;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

  // A grid of quads, two triangles each, as near square as the count allows.
  const int quads = triangles / 2;
  const int columns = std::max(1, static_cast<int>(std::lround(std::sqrt(quads * 16.0 / 9.0))));
  const int rows = (quads + columns - 1) / columns;
  std::vector<float> vertices;
  for (int quad = 0; quad < quads; ++quad) {
    const float x0 = -1 + 2.0f * static_cast<float>(quad % columns) / static_cast<float>(columns);
    const float y0 = -1 + 2.0f * static_cast<float>(quad / columns) / static_cast<float>(rows);
    const float x1 = x0 + 2.0f / static_cast<float>(columns), y1 = y0 + 2.0f / static_cast<float>(rows);
    vertices.insert(vertices.end(), {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1});
  }
  GLuint array = 0, buffer = 0;
  glGenVertexArrays(1, &array);
  glBindVertexArray(array);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glViewport(0, 0, kWidth, kHeight);

  std::vector<double> seconds;
  for (int frame = 0; frame < kMeasuredFrames; ++frame) {
    const auto start = Clock::now();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, quads * 6);
    glFinish();
    seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  Say("bareDraw", Median(seconds));
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  try {
    if (argc == 1) {
      RunBare();
    } else if (argc == 2) {
      RunBareDraw(std::max(2, std::stoi(argv[1])));
    } else {
      std::fprintf(stderr, "usage: tarvil-bare-window [TRIANGLES]\n");
      return 2;
    }
  } catch (const std::exception& error) {
    std::printf("bare window failed: %s\n", error.what());
    status = 1;
  }
  std::printf("done\n");
  std::fflush(stdout);
  return status;
}
