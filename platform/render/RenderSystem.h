#pragma once
// Drawing of a frame, at the drawing step of the engine frame. It draws into a target: the
// window's renderer, or an off-screen software renderer on a surface for headless screenshots.
// Without a target nothing is drawn (plain headless runs and most tests).
//
// A frame: each camera in depth order clears its rectangle and draws the world renderers it
// sees (sorting layer, order in layer, farther first, creation order) together with the items
// submitted for this frame; then the screen passes (the interface, the debug view) in their order.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Camera;
class RenderContext;

// Something to draw in the world for one frame only, sorted among the renderers.
struct DrawItem {
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  float z = 0.0f;
  int layer = 0;  // object layer, for the cameras' culling masks
  std::function<void(RenderContext&)> draw;
};

class RenderSystem final : public EngineSystem {
 public:
  RenderSystem();
  ~RenderSystem() override;

  // An off-screen target of that size; the screen takes the size. False (and a logged error)
  // when SDL can't make one.
  bool UseOffscreen(int width, int height);
  // Draws into a renderer owned by someone else (the window); nullptr detaches.
  void UseRenderer(SDL_Renderer* renderer);
  void DetachTarget();
  bool HasTarget() const;
  bool IsOffscreen() const;

  // Draw every frame at the drawing step (window mode), or only when asked (headless).
  void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
  // Window frames are read back after drawing (for screenshots); off-screen ones always are.
  void SetCaptureWindowFrames(bool on) { captureWindow_ = on; }
  // Draws at the drawing step of that engine frame, once.
  void DrawAtFrame(std::uint64_t frame) { drawAtFrame_ = frame; }
  void OnDraw() override;
  // Draws a frame now.
  void RenderFrame();
  std::uint64_t FramesDrawn() const { return framesDrawn_; }

  // The last drawn frame's pixels. Colour at a screen point (origin bottom left, y up).
  Color PixelAt(int x, int y) const;
  // Writes the last drawn frame as PNG; false with a reason.
  bool SavePng(const std::filesystem::path& file, std::string* error) const;

  // One-frame world items; dropped after the next drawn frame (or at the next drawing step).
  void Submit(DrawItem item);
  // Screen passes, drawn after the cameras in increasing order, in screen pixels. The interface
  // uses order 100, the debug view 200.
  int AddScreenPass(int order, std::function<void(RenderContext&)> pass);
  void RemoveScreenPass(int id);

  // The debug view (colliders, triggers and casts over the frame) is DebugDraw::SetEnabled.
  Color emptyColor{0.1f, 0.1f, 0.12f, 1.0f};  // what shows where no camera draws

  struct Target;

 private:
  void DrawCamera(Camera& camera, RenderContext& context);
  std::unique_ptr<Target> target_;
  bool drawEveryFrame_ = false;
  bool captureWindow_ = false;
  std::uint64_t drawAtFrame_ = 0;
  std::uint64_t framesDrawn_ = 0;
  std::vector<DrawItem> items_;
  struct Pass {
    int id;
    int order;
    std::function<void(RenderContext&)> draw;
  };
  std::vector<Pass> passes_;
  int nextPassId_ = 1;
};

}  // namespace engine
