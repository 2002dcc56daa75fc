// What a frame shows, read back from the off-screen target.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using rendertest::Near;
using rendertest::Rgb;

// Adds pixel reading and a folder for picture files to the interface fixture. Sprites without a
// picture file are recognised by the placeholder colour belonging to their name, so most tests
// here need no image files.
class DrawingTest : public uitest::UiTest {
 protected:
  Color PixelAt(int x, int y) { return engine.Service<RenderSystem>().PixelAt(x, y); }
  static Color Placeholder(const char* name) { return Sprites::PlaceholderColor(name); }
  // A white 10 x 10 picture called "white" in a fresh assets folder.
  void UseWhiteSprite() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    IMG_SavePNG(s, (assets / "white.png").c_str());
    // The same surface is painted over for a second picture, "red", which is possible because the
    // white one is already on disk.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    IMG_SavePNG(s, (assets / "red.png").c_str());
    SDL_FreeSurface(s);
    // The root is set once both files exist, and sprites are looked up by name without ".png" from
    // then on.
    Resources::SetRoot(assets.path());
  }
  support::TempDir assets;
};

// The first Step proves that a frame without a target leaves the counter at 0. Draw then creates
// the target, and two opposite corners show that the whole area was cleared.
TEST_F(DrawingTest, CameraClearsToItsBackgroundAndNothingIsDrawnWithoutTarget) {
  MakeCamera(Rgb(10, 20, 30));
  Step();
  EXPECT_EQ(engine.Service<RenderSystem>().FramesDrawn(), 0u);  // headless: no target, no drawing
  Draw();
  EXPECT_TRUE(Near(PixelAt(0, 0), Rgb(10, 20, 30)));
  EXPECT_TRUE(Near(PixelAt(1279, 719), Rgb(10, 20, 30)));
}

// Both sprites cover the centre pixel, so its colour tells which one was drawn last. The rules are
// tried from strongest to weakest: the layer beats order 50, order counts within a layer, and
// depth counts only when layer and order are equal.
TEST_F(DrawingTest, SortingLayerThenOrderThenDepthDecideWhatIsOnTop) {
  MakeCamera();
  SpriteRenderer* a = MakeSprite("alpha", {0, 0, 0});
  SpriteRenderer* b = MakeSprite("bravo", {0, 0, 0});
  a->sprite = "alpha";
  b->sprite = "bravo";
  a->sortingLayerName = "BrumoPlayer";
  b->sortingLayerName = "Map";
  b->sortingOrder = 50;
  Draw();
  EXPECT_TRUE(Near(PixelAt(640, 360), Placeholder("alpha")));  // a later layer wins over any order
  a->sortingLayerName = "Default";  // behind the pipes
  a->sortingOrder = -1;
  Draw();
  EXPECT_TRUE(Near(PixelAt(640, 360), Placeholder("bravo")));
  a->sortingLayerName = b->sortingLayerName = "Map";
  a->sortingOrder = b->sortingOrder = 0;
  // The camera is at z = -10, so bravo is now 11 units away and alpha 10, and the nearer one is
  // drawn on top.
  b->transform()->localPosition = {0, 0, 1};  // farther from the camera
  Draw();
  EXPECT_TRUE(Near(PixelAt(640, 360), Placeholder("alpha")));
  // An order of -1 puts alpha behind again although it is nearer, so order is stronger than depth.
  a->sortingOrder = -1;
  Draw();
  EXPECT_TRUE(Near(PixelAt(640, 360), Placeholder("bravo")));
}

TEST_F(DrawingTest, DisabledCulledAndInactiveRenderersAreNotDrawn) {
  Camera* cam = MakeCamera(Rgb(0, 0, 0));
  SpriteRenderer* r = MakeSprite("thing", {0, 0, 0});
  r->sprite = "thing";
  Draw();
  EXPECT_TRUE(Near(PixelAt(640, 360), Placeholder("thing")));
  r->SetEnabled(false);
  Draw();
  EXPECT_TRUE(Near(PixelAt(640, 360), Rgb(0, 0, 0)));
  // Each way of hiding is undone before the next one is tried, so every black pixel has a single
  // cause.
  r->SetEnabled(true);
  r->gameObject()->layer = 9;
  // Clears only bit 9, the layer the sprite was just put on. The -1 further down sets all bits
  // again.
  cam->cullingMask = ~(1 << 9);
  Draw();
  EXPECT_TRUE(Near(PixelAt(640, 360), Rgb(0, 0, 0)));
  cam->cullingMask = -1;
  r->gameObject()->SetActive(false);
  Draw();
  EXPECT_TRUE(Near(PixelAt(640, 360), Rgb(0, 0, 0)));
}

TEST_F(DrawingTest, SpritesTakeTheirColourWithAlphaAndSizeFromThePicture) {
  UseWhiteSprite();
  MakeCamera(Rgb(0, 0, 0));
  SpriteRenderer* r = MakeSprite("w", {0, 0, 0}, {});
  r->sprite = "white";                        // 10 pixels at 100 per unit: 0.1 units
  r->transform()->localScale = {20, 20, 1};  // 2 units: 205.7 pixels across
  r->color = {1.0f, 0.5f, 0.0f, 0.5f};
  Draw();
  EXPECT_TRUE(Near(PixelAt(640, 360), Rgb(128, 64, 0), 4.0f / 255.0f));  // half over black
  // Half of 205.7 pixels is about 103, so 95 to the right is still inside the sprite and 110 is
  // outside. Together the two probes pin down the size taken from the picture.
  EXPECT_TRUE(Near(PixelAt(640 + 95, 360), Rgb(128, 64, 0), 4.0f / 255.0f));
  EXPECT_TRUE(Near(PixelAt(640 + 110, 360), Rgb(0, 0, 0)));
  r->grayscale = true;
  r->sprite = "red";
  // A white tint leaves the picture's own red in place. Its grey is the usual luma share of red,
  // 0.299 * 255 = 76.
  r->color = Color::white();
  Draw();
  EXPECT_TRUE(Near(PixelAt(640, 360), Rgb(76, 76, 76), 2.0f / 255.0f));
}

// The bar covers x 440 to 840 and y 310 to 410. The probe at y = 500 is above it but still on the
// world sprite, whose half height of 3 units is about 308 pixels.
TEST_F(DrawingTest, InterfaceDrawsOverTheWorldWithFillsAndTints) {
  MakeCamera(Rgb(0, 0, 0));
  SpriteRenderer* world = MakeSprite("world", {0, 0, 0}, {10, 6});
  world->sprite = "world";
  Canvas* canvas = MakeCanvas("Canvas");
  Image* bar = MakeImage("Bar", canvas->transform(), {640, 360}, {400, 100}, Rgb(255, 0, 0));
  Draw();
  EXPECT_TRUE(Near(PixelAt(640, 360), Rgb(255, 0, 0)));
  EXPECT_TRUE(Near(PixelAt(640, 500), Placeholder("world")));
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  bar->SetFillAmount(0.5f);  // the left half, 440..640
  Draw();
  EXPECT_TRUE(Near(PixelAt(600, 360), Rgb(255, 0, 0)));
  EXPECT_TRUE(Near(PixelAt(680, 360), Placeholder("world")));
  bar->material = Material::Grayscale();  // an unearned star
  Draw();
  EXPECT_TRUE(Near(PixelAt(600, 360), Rgb(76, 76, 76), 2.0f / 255.0f));
  bar->ResetMaterial();
  // With an alpha of zero the bar must leave no trace, so the world sprite shows where the bar
  // was.
  bar->color.a = 0.0f;
  Draw();
  EXPECT_TRUE(Near(PixelAt(600, 360), Placeholder("world")));
}

// The dial is centred on (640, 360) and each probe is 50 pixels from the centre both ways, in the
// middle of its own quarter. Pixel y grows upwards here, so 410 is in the upper half.
TEST_F(DrawingTest, RadialFillSweepsFromItsOrigin) {
  MakeCamera(Rgb(0, 0, 0));
  Canvas* canvas = MakeCanvas("Canvas");
  Image* dial = MakeImage("Dial", canvas->transform(), {640, 360}, {200, 200}, Rgb(0, 255, 0));
  dial->type = Image::Type::Filled;
  dial->fillMethod = Image::FillMethod::Radial360;
  dial->fillOrigin = 2;  // top
  dial->fillClockwise = true;
  dial->SetFillAmount(0.25f);  // top to right: the upper right quarter
  Draw();
  EXPECT_TRUE(Near(PixelAt(690, 410), Rgb(0, 255, 0)));
  EXPECT_TRUE(Near(PixelAt(590, 410), Rgb(0, 0, 0)));
  EXPECT_TRUE(Near(PixelAt(690, 310), Rgb(0, 0, 0)));
  // Origin and amount stay the same. Only the direction changes, which swaps the upper right
  // quarter for the upper left one.
  dial->fillClockwise = false;  // top to left
  Draw();
  EXPECT_TRUE(Near(PixelAt(590, 410), Rgb(0, 255, 0)));
  EXPECT_TRUE(Near(PixelAt(690, 410), Rgb(0, 0, 0)));
}

// Letter shapes depend on the font, so the test counts pixels in the text colour instead of
// probing fixed places.
TEST_F(DrawingTest, TextAndWorldLabelsPutInkInsideTheirBoxes) {
  MakeCamera(Rgb(0, 0, 0));
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* box = MakeElement("Label", canvas->transform(), {300, 600}, {400, 80});
  Text* t = Add<Text>(box->gameObject());
  t->text = "Get 200 coins \u00d7";
  t->fontSize = 40;
  t->color = Rgb(255, 255, 255);
  GameObject* go = MakeObject("Score");
  go->transform()->localPosition = {2, -1, 0};
  auto* label = Add<WorldText>(go);
  label->text = "+ 100";
  label->color = Rgb(255, 255, 0);
  Draw();
  // Looks at every second pixel in both directions, so a 400 x 80 box gives 200 * 40 = 8000
  // samples. Smoothed letter edges that differ by more than 0.1 in a channel are not counted.
  auto ink = [&](Rect r, Color c) {
    int n = 0;
    for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); y += 2) {
      for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); x += 2) {
        n += Near(PixelAt(x, y), c, 0.1f) ? 1 : 0;
      }
    }
    return n;
  };
  EXPECT_GT(ink(Rect(100, 560, 400, 80), Rgb(255, 255, 255)), 50);
  // The box ends at x = 500, so this strip to its right must stay empty: text may not run out of
  // its box.
  EXPECT_EQ(ink(Rect(520, 560, 200, 80), Rgb(255, 255, 255)), 0);
  const Vector3 at = Camera::main()->WorldToScreenPoint({2, -1, 0});
  // The label's middle is about (846, 257), from 640 + 2 * 102.857 and 360 - 102.857. The searched
  // area reaches 60 pixels to each side of it and 25 up and down.
  EXPECT_GT(ink(Rect(at.x - 60, at.y - 25, 120, 50), Rgb(255, 255, 0)), 20);
}

TEST_F(DrawingTest, SubmittedItemsAndTheDebugViewDrawForOneFrame) {
  MakeCamera(Rgb(0, 0, 0));
  RenderSystem& render = engine.Service<RenderSystem>();
  render.Submit(DrawItem{"Default", 0, 0.0f, 0, [](RenderContext& c) {
                           // The corners are in world units, which makes a 2 x 2 square around the
                           // origin, about 206 pixels wide and well over the centre pixel.
                           const Vector3 q[4] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
                           c.DrawQuad(q, Color{0, 0, 1, 1});
                         }});
  DebugDraw::SetEnabled(true);
  DebugDraw::Box({3, 0}, {2, 2}, 0.0f, Color{1, 1, 0, 1});
  Draw();
  EXPECT_TRUE(Near(PixelAt(640, 360), Rgb(0, 0, 255)));
  const Vector3 edge = Camera::main()->WorldToScreenPoint({2, 0, 0});  // the box's left side
  EXPECT_TRUE(Near(PixelAt(static_cast<int>(edge.x), static_cast<int>(edge.y)), Rgb(255, 255, 0), 0.05f));
  Draw();  // both were for one frame only
  EXPECT_TRUE(Near(PixelAt(640, 360), Rgb(0, 0, 0)));
  EXPECT_TRUE(Near(PixelAt(static_cast<int>(edge.x), static_cast<int>(edge.y)), Rgb(0, 0, 0)));
}

// The debug view is first off and then on over the same scene, so the outlines can only come from
// the switch.
TEST_F(DrawingTest, DebugViewOutlinesCollidersAndTriggersAndPlaceholdersTakeTheirSize) {
  MakeCamera(Rgb(0, 0, 0));
  GameObject* wall = MakeObject("Wall");
  wall->transform()->localPosition = {-2, 0, 0};
  Add<BoxCollider2D>(wall)->size = {2, 4};
  SpriteRenderer* look = Add<SpriteRenderer>(wall);
  look->sprite = "wall";  // no picture and no size: the collider's
  GameObject* zone = MakeObject("Zone");
  zone->transform()->localPosition = {3, 0, 0};
  auto* trigger = Add<CircleCollider2D>(zone);
  trigger->radius = 1;
  trigger->isTrigger = true;
  EXPECT_EQ(look->LocalSize(), Vector2(2, 4));
  Draw();
  const Camera* cam = Camera::main();
  // A point 1.5 units above the wall's centre lies inside the collider's half height of 2, so it
  // shows the wall's colour only if the sprite really took the collider's size.
  const Vector3 inside = cam->WorldToScreenPoint({-2, 1.5f, 0});
  EXPECT_TRUE(Near(PixelAt(static_cast<int>(inside.x), static_cast<int>(inside.y)), Placeholder("wall")));
  // The topmost point of the trigger, centre y 0 plus radius 1. It is black in the first frame,
  // since a collider without a renderer shows nothing by itself.
  const Vector3 circleTop = cam->WorldToScreenPoint({3, 1, 0});
  EXPECT_TRUE(Near(PixelAt(static_cast<int>(circleTop.x), static_cast<int>(circleTop.y)), Rgb(0, 0, 0)));
  DebugDraw::SetEnabled(true);  // the key of the window build
  Draw();
  const Vector3 wallTop = cam->WorldToScreenPoint({-2, 2, 0});
  EXPECT_TRUE(Near(PixelAt(static_cast<int>(wallTop.x), static_cast<int>(wallTop.y)), DebugDraw::kCollider, 0.1f));
  EXPECT_TRUE(Near(PixelAt(static_cast<int>(circleTop.x), static_cast<int>(circleTop.y)), DebugDraw::kTrigger, 0.1f));
}

// PNG keeps colours exactly, so the bytes read back are compared without a tolerance.
TEST_F(DrawingTest, ScreenshotIsTheLastFrameAsPng) {
  MakeCamera(Rgb(200, 100, 50));
  RenderSystem& render = engine.Service<RenderSystem>();
  std::string error;
  render.UseOffscreen(320, 200);
  EXPECT_FALSE(render.SavePng(assets / "none.png", &error));  // nothing drawn yet
  // Asks for one frame two frames ahead. The two steps then reach it, and the counter must read 1,
  // not 2: the frame before it is not drawn.
  render.DrawAtFrame(engine.time().frameCount + 2);
  Step(2);
  EXPECT_EQ(render.FramesDrawn(), 1u);
  ASSERT_TRUE(render.SavePng(assets / "shot.png", &error)) << error;
  SDL_Surface* s = IMG_Load((assets / "shot.png").c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 320);
  EXPECT_EQ(s->h, 200);
  // Loading may yield another pixel layout. After the conversion the bytes are R, G, B, A in that
  // order, which the checks on p[0] to p[2] need.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* p = static_cast<const Uint8*>(rgba->pixels);
  EXPECT_EQ(p[0], 200);
  EXPECT_EQ(p[1], 100);
  EXPECT_EQ(p[2], 50);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(s);
  // A folder that does not exist must give false and a message for the caller.
  EXPECT_FALSE(render.SavePng(assets / "no-such-dir" / "x.png", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
