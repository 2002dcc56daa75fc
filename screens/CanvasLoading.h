#pragma once
// The loading canvas' background: the ordinary look, or the event look while the event flag is on.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Image;
}

class CanvasLoading final : public engine::Component {
 public:
  engine::Handle<engine::Image> imgBG;
  // [0] the event background, [1] the ordinary one.
  std::vector<std::string> sptire;
  engine::Handle<engine::GameObject> objHat;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
};
