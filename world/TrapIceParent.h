#pragma once
// The snow king's set of icicles. Each time the boss shows the set, every icicle hangs again and
// two of the first three are picked to leave a snowman when they land.
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

class TrapIceBoss;

class TrapIceParent final : public engine::Component {
 public:
  std::vector<engine::Handle<TrapIceBoss>> trapIce;

  void Fields(engine::FieldVisitor& f) override;
  void OnEnable() override;

  // The two icicles of a draw (a, b), each of 0, 1, 2: equal draws become (0, 1) for 0 and
  // (a - 1, a) otherwise, so the pair is 0-1 four times in nine, 1-2 three and 0-2 two.
  static std::pair<int, int> Pick(int a, int b);
};
