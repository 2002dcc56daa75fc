/*
 * Opens an SDL window with a renderer, hands its events to a caller's function and presents
 * finished frames. The drawable size goes to Screen when Open succeeds and again from PumpEvents
 * when the window's size changes.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include <fmt/format.h>

#include "platform/render/Screen.h"

namespace engine {

std::unique_ptr<Window> Window::Open(const Options& options, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = fmt::format("no window can be opened: {}", SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<Window> w(new Window());
  Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, options.width), std::max(1, options.height), flags);
  if (!w->window_) {
    if (error) *error = fmt::format("the window could not be made: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  if (!options.software) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | vsync);
  if (!w->renderer_) {
    // Reached when software was asked for and also when no accelerated renderer could be made.
    // Vsync isn't requested here.
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    w->software_ = true;
  }
  if (!w->renderer_) {
    if (error) *error = fmt::format("the window has no renderer: {}", SDL_GetError());
    return nullptr;  // the destructor closes the window
  }
  // Covers SDL's own fills and lines; textures carry a blend mode of their own.
  SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
  Screen::SetResolution(w->Width(), w->Height());
  return w;
}

// The renderer goes before the window it draws to, and the subsystem they both rely on goes last.
Window::~Window() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Asks the renderer, not the window, since on a high-DPI display the output can have more pixels
// than the window's nominal size. 0 without a renderer.
int Window::Width() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int Window::Height() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void Window::PumpEvents(const std::function<void(const SDL_Event&)>& handler) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)) {
      // Done before the handler runs, so it already finds the new size in Screen.
      Screen::SetResolution(Width(), Height());
    }
    if (handler) handler(e);
  }
}

void Window::Present() {
  if (renderer_) SDL_RenderPresent(renderer_);
}

}  // namespace engine
