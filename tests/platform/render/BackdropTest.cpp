// A backdrop strip repeats so that its copies always cover the view, wherever the camera is.
#include "platform/render/Backdrop.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(BackdropTest, CopiesCoverTheViewFromTheirOwnGrid) {
  struct Case {
    float origin, width, left, right;
    std::vector<float> copies;
  };
  const Case cases[] = {
      {0, 4, 0, 8, {0, 4}},           // exactly two copies
      {0, 4, 1, 9, {0, 4, 8}},        // the view starts inside a copy
      {1.5f, 4, -3, 2, {-6.5f, -2.5f, 1.5f}},  // copies sit on the strip's own origin, also left of zero
      {0, 4, 5, 5, {4}},
      {0, 0, 0, 8, {}},               // no width: nothing instead of an endless loop
      {0, 4, 8, 0, {}},
      {0, 0.001f, 0, 100, {}},        // far too many: none rather than a stall
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Backdrop::CopiesCovering(c.origin, c.width, c.left, c.right), c.copies)
        << c.origin << " " << c.width << " " << c.left << " " << c.right;
  }
}

}  // namespace
}  // namespace engine
