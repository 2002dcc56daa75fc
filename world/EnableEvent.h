#pragma once
// Switches a picture and a decoration to the Christmas look when that look is on.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

namespace engine {
class Image;
}

class EnableEvent final : public engine::Component {
 public:
  std::string newEvent;
  std::string old;
  engine::Handle<engine::Image> image;
  engine::Handle<engine::GameObject> decor;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
};
