/*
 * Turns a tween's linear progress into eased progress and gives each curve its text name.
 * EaseValue settles the ends and NaN itself and hands what lies strictly between 0 and 1 to one
 * curve function. The name table is separate data, so a curve added to the enum needs both a case
 * in the switch and a row in the table.
 */
#include "platform/tween/Ease.h"

#include <tweeny/easing.h>

namespace engine {

namespace {
// Runs the curve from 0 to 1, so the result is the eased fraction itself. The `template` keyword
// is required because `run` depends on Curve.
template <class Curve>
float Run(float t) {
  return Curve::template run<float>(t, 0.0f, 1.0f);
}
}  // namespace

float EaseValue(Ease ease, float t) {
  if (!(t > 0.0f)) return 0.0f;  // also NaN
  // With the check above, this bypasses the curve at both ends, where a formula can miss the exact
  // value: 1 - 2^(-10t), for one, gives about 0.999 at t = 1.
  if (t >= 1.0f) return 1.0f;
  using E = tweeny::easing;
  switch (ease) {
    // One level of recursion, which ends because kDefaultEase is a named curve; setting that to
    // Unset would recurse without end. With OutQuad, t = 0.5 gives 0.75.
    case Ease::Unset:
      return EaseValue(kDefaultEase, t);
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return Run<E::quadraticInEasing>(t);
    case Ease::OutQuad:
      return Run<E::quadraticOutEasing>(t);
    case Ease::InOutQuad:
      return Run<E::quadraticInOutEasing>(t);
    case Ease::InCubic:
      return Run<E::cubicInEasing>(t);
    case Ease::OutCubic:
      return Run<E::cubicOutEasing>(t);
    case Ease::InOutCubic:
      return Run<E::cubicInOutEasing>(t);
    case Ease::InQuart:
      return Run<E::quarticInEasing>(t);
    case Ease::OutQuart:
      return Run<E::quarticOutEasing>(t);
    case Ease::InOutQuart:
      return Run<E::quarticInOutEasing>(t);
    case Ease::InQuint:
      return Run<E::quinticInEasing>(t);
    case Ease::OutQuint:
      return Run<E::quinticOutEasing>(t);
    case Ease::InOutQuint:
      return Run<E::quinticInOutEasing>(t);
    case Ease::InSine:
      return Run<E::sinusoidalInEasing>(t);
    case Ease::OutSine:
      return Run<E::sinusoidalOutEasing>(t);
    case Ease::InOutSine:
      return Run<E::sinusoidalInOutEasing>(t);
    case Ease::InExpo:
      return Run<E::exponentialInEasing>(t);
    case Ease::OutExpo:
      return Run<E::exponentialOutEasing>(t);
    case Ease::InOutExpo:
      return Run<E::exponentialInOutEasing>(t);
    case Ease::InCirc:
      return Run<E::circularInEasing>(t);
    case Ease::OutCirc:
      return Run<E::circularOutEasing>(t);
    case Ease::InOutCirc:
      return Run<E::circularInOutEasing>(t);
    case Ease::InBack:
      return Run<E::backInEasing>(t);
    case Ease::OutBack:
      return Run<E::backOutEasing>(t);
    case Ease::InOutBack:
      return Run<E::backInOutEasing>(t);
    case Ease::InElastic:
      return Run<E::elasticInEasing>(t);
    case Ease::OutElastic:
      return Run<E::elasticOutEasing>(t);
    case Ease::InOutElastic:
      return Run<E::elasticInOutEasing>(t);
    case Ease::InBounce:
      return Run<E::bounceInEasing>(t);
    case Ease::OutBounce:
      return Run<E::bounceOutEasing>(t);
    case Ease::InOutBounce:
      return Run<E::bounceInOutEasing>(t);
  }
  // Reached only by a value that is no enumerator, such as one cast from an integer; it runs
  // linearly.
  return t;
}

const std::vector<std::pair<std::string_view, Ease>>& EnumNames<Ease>::Table() {
  // Built on the first call and kept for the life of the process, so the returned reference stays
  // valid whatever order static objects are initialised in.
  static const std::vector<std::pair<std::string_view, Ease>> table{
      {"Unset", Ease::Unset},
      {"Linear", Ease::Linear},
      {"InQuad", Ease::InQuad},
      {"OutQuad", Ease::OutQuad},
      {"InOutQuad", Ease::InOutQuad},
      {"InCubic", Ease::InCubic},
      {"OutCubic", Ease::OutCubic},
      {"InOutCubic", Ease::InOutCubic},
      {"InQuart", Ease::InQuart},
      {"OutQuart", Ease::OutQuart},
      {"InOutQuart", Ease::InOutQuart},
      {"InQuint", Ease::InQuint},
      {"OutQuint", Ease::OutQuint},
      {"InOutQuint", Ease::InOutQuint},
      {"InSine", Ease::InSine},
      {"OutSine", Ease::OutSine},
      {"InOutSine", Ease::InOutSine},
      {"InExpo", Ease::InExpo},
      {"OutExpo", Ease::OutExpo},
      {"InOutExpo", Ease::InOutExpo},
      {"InCirc", Ease::InCirc},
      {"OutCirc", Ease::OutCirc},
      {"InOutCirc", Ease::InOutCirc},
      {"InBack", Ease::InBack},
      {"OutBack", Ease::OutBack},
      {"InOutBack", Ease::InOutBack},
      {"InElastic", Ease::InElastic},
      {"OutElastic", Ease::OutElastic},
      {"InOutElastic", Ease::InOutElastic},
      {"InBounce", Ease::InBounce},
      {"OutBounce", Ease::OutBounce},
      {"InOutBounce", Ease::InOutBounce},
  };
  return table;
}

}  // namespace engine
