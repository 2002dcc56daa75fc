#pragma once
// How the frames of a run are driven: headless at a fixed 1/60 s as fast as the machine allows,
// or in a window paced at 60 frames per second of real time (each frame still a fixed 1/60 s
// step, since several of the game's speeds are per frame), with keys, mouse and touch coming in
// through the input step. Either way `--screenshot` writes the last drawn frame as a PNG: off
// screen when headless, read back from the window otherwise.
#include <cstdint>
#include <memory>
#include <string>

#include "app/RunOptions.h"

namespace engine {
class Engine;
class RenderSystem;
class Window;
}  // namespace engine

namespace app {

class FrameLoop final {
 public:
  FrameLoop();
  ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  // Opens the window (window mode) or the off-screen target (headless with a screenshot).
  bool Start(engine::Engine& game, const RunOptions& options, std::string* error);
  // Runs frames until the count of the options is reached (headless: 600 by default; window:
  // no limit unless given) or the game quits.
  void Run(engine::Engine& game, const RunOptions& options);
  // Writes the screenshot when one was asked for, then lets go of the window.
  bool Finish(std::string* error);

 private:
  void Close();
  std::unique_ptr<engine::Window> window_;
  engine::RenderSystem* render_ = nullptr;
  std::string screenshot_;
};

}  // namespace app
