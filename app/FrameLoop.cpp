/*
 * Drives the engine's ticks for one run, either back to back or paced against a steady clock with
 * window events pumped in between. Start picks the render target and must succeed before Run;
 * Finish saves the screenshot and then closes. Each tick advances the game by the same step, so a
 * late window loop makes up time with more ticks, not longer ones.
 */
#include "app/FrameLoop.h"

#include "platform/audio/AudioSystem.h"
#include "platform/device/Device.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/input/SdlInput.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/ui/EventSystem.h"

namespace app {
namespace {

constexpr double kFrameSeconds = 1.0 / RunOptions::kFramesPerSecond;
// After a stall (a dragged window, a breakpoint) at most this many frames catch up at once.
constexpr int kMaxCatchUp = 5;

}  // namespace

// Defined here because destroying the unique_ptr member needs the full Window type, which the
// header only forward-declares.
FrameLoop::FrameLoop() = default;

FrameLoop::~FrameLoop() { Close(); }

bool FrameLoop::Start(engine::Engine& game, const RunOptions& options, std::string* error) {
  render_ = &game.Service<engine::RenderSystem>();
  game.Service<engine::UiSystem>();  // canvases draw and take the pointer from the first frame
  screenshot_ = options.screenshotFile;
  if (!options.headless) {
    window_ = engine::Window::Open(engine::Window::Options{}, error);
    if (!window_) return false;
    render_->UseRenderer(window_->renderer());
    // Frames are read back from the window only when a screenshot will need one.
    render_->SetCaptureWindowFrames(!screenshot_.empty());
    // Sound and opening addresses are for a player at the window; headless runs stay silent.
    engine::AudioSystem::Get().OpenMixer();
    engine::Device::SetHeadless(false);
    return true;
  }
  if (!screenshot_.empty() && !render_->UseOffscreen(engine::Screen::width(), engine::Screen::height())) {
    if (error) *error = "the off-screen renderer for the screenshot could not be made";
    return false;
  }
  return true;
}

void FrameLoop::Run(engine::Engine& game, const RunOptions& options) {
  if (options.headless) {
    const std::int64_t frames = options.FrameCount();
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number. Starting at frame 0 with 600 frames, `last` is 600, the one frame asked to
    // be drawn for the screenshot.
    const std::uint64_t last = game.time().frameCount + static_cast<std::uint64_t>(std::max<std::int64_t>(frames, 0));
    if (!screenshot_.empty()) render_->DrawAtFrame(last);
    for (std::int64_t i = 0; i < frames && !game.QuitRequested(); ++i) game.Tick(kFrameSeconds);
    return;
  }
  using Clock = std::chrono::steady_clock;
  const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
  // Without --frames or --seconds a window run ignores `limit` and goes on until the game quits.
  const bool limited = options.frames.has_value() || options.seconds.has_value();
  const std::uint64_t limit = game.time().frameCount + static_cast<std::uint64_t>(std::max<std::int64_t>(options.FrameCount(), 0));
  auto next = Clock::now();
  while (!game.QuitRequested() && !(limited && game.time().frameCount >= limit)) {
    window_->PumpEvents([](const SDL_Event& e) {
      // Key repeats are skipped so that holding F1 toggles the overlay once. The event still goes
      // on to the input step below.
      if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F1) {
        engine::DebugDraw::SetEnabled(!engine::DebugDraw::IsEnabled());
      }
      engine::SdlInput::Handle(e, engine::Screen::width(), engine::Screen::height());
    });
    const auto now = Clock::now();
    // `next` is the time the next frame is due. Being 3.5 steps late gives 4 frames in this pass;
    // a one-second stall is over the limit, so `next` moves to one step ago and just 2 frames run,
    // the rest of the lost time being dropped.
    if (now - next > step * kMaxCatchUp) next = now - step;  // don't rush after a stall
    int due = 0;
    while (next <= now && due < kMaxCatchUp) {
      next += step;
      ++due;
    }
    if (due == 0) {
      std::this_thread::sleep_until(next);
      continue;
    }
    for (int i = 0; i < due && !game.QuitRequested(); ++i) {
      const std::uint64_t frame = game.time().frameCount + 1;
      // Stops a catch-up batch at the limit: with one frame left and 4 due, only that one runs,
      // and it is drawn although it isn't the newest of the batch.
      const bool lastOfRun = limited && frame >= limit;
      // Only the newest of frames that catch up is drawn.
      if (i == due - 1 || lastOfRun) render_->DrawAtFrame(frame);
      game.Tick(kFrameSeconds);
      if (lastOfRun) break;
    }
    window_->Present();
  }
}

bool FrameLoop::Finish(std::string* error) {
  bool ok = true;
  if (!screenshot_.empty() && render_) {
    // If nothing was drawn, say because the game quit before the chosen frame, one is rendered now
    // so that there is a picture to save.
    if (render_->FramesDrawn() == 0) render_->RenderFrame();
    ok = render_->SavePng(screenshot_, error);
  }
  Close();
  return ok;
}

// Can be called twice, since the destructor repeats it after Finish. `render_` belongs to the
// engine, so it is used only while the current engine still holds that same service; after that
// the pointer could dangle.
void FrameLoop::Close() {
  // The render system lets go of the window's renderer before it goes.
  if (render_ && engine::Engine::Current() && engine::Engine::Current()->FindService<engine::RenderSystem>() == render_) {
    render_->DetachTarget();
  }
  window_.reset();
  render_ = nullptr;
}

}  // namespace app
