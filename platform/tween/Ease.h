#pragma once
// Easing curves and loop kinds for tweens; the curves are tweeny's easing functions.
//
// A tween whose ease is not named uses kDefaultEase (OutQuad: quick start, gentle stop), the
// game-wide default; sequences run their own timeline linearly unless told otherwise.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Fields.h"

namespace engine {

enum class Ease {
  Unset,  // take the default
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// How a looping tween starts its next pass: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

// The eased fraction of `t` (0..1, clamped). 0 maps to exactly 0 and 1 to exactly 1 for every
// curve, so tweens land on their targets; back and elastic curves overshoot in between.
float EaseValue(Ease ease, float t);

template <>
struct EnumNames<Ease> {
  static const std::vector<std::pair<std::string_view, Ease>>& Table();
};

}  // namespace engine
