#pragma once
// A secret-area marker of a level: publishes its position, and tells the pipe travel when the
// hero stands exactly over the entry or exit pipe.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

class HiddenBonusLevel final : public engine::Component {
 public:
  enum class HIDDENTYPE { FALL = 0, ENTER = 1, SPAWN = 2, EXIT = 3, HIDDEN_BUNUS = 4 };

  HIDDENTYPE hiddenType = HIDDENTYPE::HIDDEN_BUNUS;
  engine::Vector3 vPos;

  void Fields(engine::FieldVisitor& f) override { f("hiddenType", hiddenType); }
  void Start() override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
};

template <>
struct engine::EnumNames<HiddenBonusLevel::HIDDENTYPE> {
  static const std::vector<std::pair<std::string_view, HiddenBonusLevel::HIDDENTYPE>>& Table() {
    using T = HiddenBonusLevel::HIDDENTYPE;
    static const std::vector<std::pair<std::string_view, T>> table{
        {"FALL", T::FALL}, {"ENTER", T::ENTER}, {"SPAWN", T::SPAWN}, {"EXIT", T::EXIT}, {"HIDDEN_BUNUS", T::HIDDEN_BUNUS}};
    return table;
  }
};
