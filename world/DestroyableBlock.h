#pragma once
// The reacting part of a brick, on the sensor child of the brick object. In this form it carries
// the data the level builder and the score sum read; hits and debris come with the bricks.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class DestroyableBlock final : public engine::Component {
 public:
  enum class BonusType { none = 0, coin = 1, mush = 2, star = 3, diamond = 4, balloon = 5 };

  BonusType _bonusType = BonusType::none;
  int totalHit = 0;
  std::string bonusType;
  bool isCanDestroy = false;

  void Fields(engine::FieldVisitor& f) override {
    f("_bonusType", _bonusType);
    f("totalHit", totalHit);
    f("bonusType", bonusType);
    f("isCanDestroy", isCanDestroy);
  }
};

template <>
struct engine::EnumNames<DestroyableBlock::BonusType> {
  static const std::vector<std::pair<std::string_view, DestroyableBlock::BonusType>>& Table() {
    using T = DestroyableBlock::BonusType;
    static const std::vector<std::pair<std::string_view, T>> table{
        {"none", T::none}, {"coin", T::coin}, {"mush", T::mush}, {"star", T::star}, {"diamond", T::diamond},
        {"balloon", T::balloon}};
    return table;
  }
};
