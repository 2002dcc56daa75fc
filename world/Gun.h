#pragma once
// A flame jet pointing up or down: it burns for the second half of every 2 s cycle, counted from
// its own start. The flame is its first child, whose hazard trigger lives and dies with it.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

namespace engine {
class ParticleSystem;
}

class Gun final : public engine::Component {
 public:
  enum class Direction { UP = 0, DOWN = 1 };

  Direction dir = Direction::UP;
  float angle = 0.0f;
  engine::Handle<engine::ParticleSystem> gFireParticle;
  float time2Shoot = 0.0f;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;

  // Whether the flame burns now (its object on).
  bool Burning() const { return burning_; }

 private:
  void SetFlame(bool on);
  bool burning_ = false;
};

template <>
struct engine::EnumNames<Gun::Direction> {
  static const std::vector<std::pair<std::string_view, Gun::Direction>>& Table() {
    static const std::vector<std::pair<std::string_view, Gun::Direction>> table{{"UP", Gun::Direction::UP},
                                                                               {"DOWN", Gun::Direction::DOWN}};
    return table;
  }
};
