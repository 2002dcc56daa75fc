#pragma once
// The animation pass of the frame (after LateUpdate, before drawing): animators, skeleton clips
// and particle emitters advance here, in the order they were enabled.
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"

namespace engine {

// A component that moves on in the animation pass. Only enabled components on active objects
// are stepped; they register themselves when enabled.
class Animated {
 public:
  virtual ~Animated() = default;
  virtual void AnimationStep() = 0;
};

class AnimationSystem final : public EngineSystem {
 public:
  void OnAnimation() override;
  void Add(Component* component, Animated* animated);
  void Remove(const Component* component);
  std::size_t Count() const { return entries_.size(); }

  static AnimationSystem& Get() { return Engine::Get().Service<AnimationSystem>(); }

 private:
  struct Entry {
    Handle<Component> component;
    Animated* animated = nullptr;
    std::shared_ptr<bool> listed;  // cleared on removal, seen by copies being stepped
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
