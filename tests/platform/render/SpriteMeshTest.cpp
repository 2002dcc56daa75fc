// Sliced and tiled sprites: where the quads go and which part of the picture each one shows.
#include "platform/render/SpriteMesh.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

SpriteInfo Picture(float w, float h, SpriteBorder border = {}) {
  SpriteInfo s;
  s.name = "p";
  s.image = "p.png";
  s.rect = Rect(0, 0, w, h);
  s.border = border;
  return s;
}

// One rectangle per quad (two triangles), with its uv corners.
struct QuadSeen {
  Rect at;
  Rect uv;
};
std::vector<QuadSeen> Quads(const std::vector<DrawVertex>& v) {
  std::vector<QuadSeen> out;
  EXPECT_EQ(v.size() % 6, 0u);
  for (std::size_t i = 0; i + 5 < v.size(); i += 6) {
    const DrawVertex& a = v[i];
    const DrawVertex& c = v[i + 2];
    out.push_back({Rect::MinMaxRect(a.position.x, a.position.y, c.position.x, c.position.y),
                   Rect::MinMaxRect(a.uv.x, a.uv.y, c.uv.x, c.uv.y)});
  }
  return out;
}

TEST(SpriteMeshTest, SlicedKeepsTheCornersAndStretchesTheRest) {
  // 12 px picture, 3 px border, at 2 units a pixel, over a 100 x 40 panel.
  const auto q = Quads(SpriteMesh::Build(Picture(12, 12, {3, 3, 3, 3}), Rect(0, 0, 100, 40), SpriteDrawMode::Sliced, 2.0f,
                                         Color::white()));
  ASSERT_EQ(q.size(), 9u);
  EXPECT_EQ(q[0].at, Rect(0, 0, 6, 6));          // bottom-left corner: 3 px at 2 units each
  EXPECT_EQ(q[0].uv, Rect(0, 0, 0.25f, 0.25f));  // the picture's own corner
  EXPECT_EQ(q[4].at, Rect(6, 6, 88, 28));        // the middle takes what is left
  EXPECT_EQ(q[4].uv, Rect(0.25f, 0.25f, 0.5f, 0.5f));
  EXPECT_EQ(q[8].at, Rect(94, 34, 6, 6));
}

TEST(SpriteMeshTest, BordersShrinkAlikeWhenTheRectangleIsSmallerThanThey) {
  const auto q = Quads(SpriteMesh::Build(Picture(12, 12, {3, 3, 3, 3}), Rect(10, 10, 8, 8), SpriteDrawMode::Sliced, 2.0f,
                                         Color::white()));
  // Zero-width middles are left out; the four corners meet in the middle.
  ASSERT_EQ(q.size(), 4u);
  EXPECT_EQ(q[0].at, Rect(10, 10, 4, 4));
  EXPECT_EQ(q[3].at, Rect(14, 14, 4, 4));
  EXPECT_EQ(q[3].uv, Rect(0.75f, 0.75f, 0.25f, 0.25f));
}

TEST(SpriteMeshTest, TiledRepeatsThePictureAndCutsTheLastTiles) {
  // A 16 px picture at 1/16 unit a pixel is one unit; 2.5 x 1 units need three tiles.
  const auto q = Quads(SpriteMesh::Build(Picture(16, 16), Rect(-1, 0, 2.5f, 1), SpriteDrawMode::Tiled, 1.0f / 16.0f,
                                         Color::white()));
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[0].at, Rect(-1, 0, 1, 1));
  EXPECT_EQ(q[0].uv, Rect(0, 0, 1, 1));
  EXPECT_EQ(q[2].at, Rect(1, 0, 0.5f, 1));
  EXPECT_EQ(q[2].uv, Rect(0, 0, 0.5f, 1));  // the cut tile shows the picture's left half
}

TEST(SpriteMeshTest, TiledRowsHangFromTheTopSoTheCutRowIsTheBottomOne) {
  // 1.5 units high: a whole row at the top, then the top half of the picture below it.
  const auto q = Quads(SpriteMesh::Build(Picture(16, 16), Rect(0, 0, 1, 1.5f), SpriteDrawMode::Tiled, 1.0f / 16.0f,
                                         Color::white()));
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0].at, Rect(0, 0.5f, 1, 1));
  EXPECT_EQ(q[0].uv, Rect(0, 0, 1, 1));
  EXPECT_EQ(q[1].at, Rect(0, 0, 1, 0.5f));
  EXPECT_EQ(q[1].uv, Rect(0, 0.5f, 1, 0.5f));
}

TEST(SpriteMeshTest, SimpleHugeOrEmptyRectanglesStayCheap) {
  struct Case {
    SpriteDrawMode mode;
    Rect rect;
    std::size_t quads;
  };
  const Case cases[] = {
      {SpriteDrawMode::Simple, Rect(0, 0, 5, 5), 1},
      {SpriteDrawMode::Tiled, Rect(0, 0, 1000, 1000), 1},  // a million tiles: one stretched quad
      {SpriteDrawMode::Tiled, Rect(0, 0, 0, 3), 0},
      {SpriteDrawMode::Sliced, Rect(0, 0, 3, -1), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Quads(SpriteMesh::Build(Picture(16, 16), c.rect, c.mode, 1.0f / 16.0f, Color::white())).size(), c.quads);
  }
}

}  // namespace
}  // namespace engine
