#pragma once
// The game's window: SDL2 with a hardware renderer (software when there is none), vsync,
// resizable. Its renderer is the render system's target; its size is the screen's.
#include <functional>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Window final {
 public:
  struct Options {
    std::string title = "brumo";
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool resizable = true;
    bool software = false;  // skip the hardware renderer
  };

  // nullptr with a reason when SDL has no video (no display) or can't make a renderer.
  static std::unique_ptr<Window> Open(const Options& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool isSoftware() const { return software_; }
  // The drawable size in pixels.
  int Width() const;
  int Height() const;

  // Handles every pending event: `handler` sees each one; size changes also update the screen.
  void PumpEvents(const std::function<void(const SDL_Event&)>& handler);
  void Present();

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
};

}  // namespace engine
