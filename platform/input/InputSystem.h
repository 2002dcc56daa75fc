#pragma once
// The input step of the frame: applies the script's events due by this frame, then everything
// queued through Input, so edges are per engine frame; then the interface's pointer events.
#include <cstddef>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/input/InputScript.h"

namespace engine {

class InputSystem final : public EngineSystem {
 public:
  InputSystem() = default;
  explicit InputSystem(InputScript script) : script_(std::move(script)) {}

  // Replaces the script; its events are played from the current frame on.
  void SetScript(InputScript script);
  void OnInput() override;

 private:
  InputScript script_;
  std::size_t next_ = 0;
};

}  // namespace engine
