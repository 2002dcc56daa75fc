#pragma once
// A bonus block that cannot be seen or touched until the hero jumps into its place from below.
// In the first levels, after many deaths, hidden blocks that allow it show themselves as a hint.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine
class BonusBlock;

class HiddenBlock final : public engine::Component {
 public:
  enum class TypeHiddenBlock { mush = 0, star = 1 };

  engine::LayerMask lmPlayer = 1 << 8;
  engine::Handle<engine::SpriteRenderer> sprite;
  engine::Handle<engine::BoxCollider2D> box;
  engine::Handle<BonusBlock> bonusBlock;
  bool canShow = false;
  TypeHiddenBlock type = TypeHiddenBlock::mush;
  engine::Color c_ = engine::Color::white();
  bool isCheckedHidden = false;
  bool showedHidden = false;

  // Whether the free hint is given in this level: the first five levels, a block that allows it
  // and five or more deaths counted there for the hint.
  static bool GivesHint(int level, bool canShow, int deaths);

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void FixedUpdate() override;

 private:
  void Show();
  bool CountingHit() const;
};

template <>
struct engine::EnumNames<HiddenBlock::TypeHiddenBlock> {
  static const std::vector<std::pair<std::string_view, HiddenBlock::TypeHiddenBlock>>& Table() {
    using T = HiddenBlock::TypeHiddenBlock;
    static const std::vector<std::pair<std::string_view, T>> table{{"mush", T::mush}, {"star", T::star}};
    return table;
  }
};
