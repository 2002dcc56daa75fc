#pragma once
// A block that gives an item when bumped from below. In this form it carries the data the level
// builder and the score sum read; the bump and the release come with the blocks themselves.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class BonusBlock final : public engine::Component {
 public:
  enum class bonusType { none = 0, mush = 1, coin = 2, star = 3, diamond = 4, baloon = 5 };

  bonusType type = bonusType::none;
  bool isHiddenBlock = false;

  void Fields(engine::FieldVisitor& f) override {
    // "type" names the component in scene data, so the item is stored under its kind's name.
    f("bonusType", type);
    f("isHiddenBlock", isHiddenBlock);
  }
};

template <>
struct engine::EnumNames<BonusBlock::bonusType> {
  static const std::vector<std::pair<std::string_view, BonusBlock::bonusType>>& Table() {
    using T = BonusBlock::bonusType;
    static const std::vector<std::pair<std::string_view, T>> table{
        {"none", T::none}, {"mush", T::mush}, {"coin", T::coin}, {"star", T::star}, {"diamond", T::diamond},
        {"baloon", T::baloon}};
    return table;
  }
};
