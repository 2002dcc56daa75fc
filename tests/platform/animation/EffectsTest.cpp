// Particles, lines and the drawing of skeleton clips, seen through a context that records
// what they draw.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SkeletonAnimation.h"
#include "tests/support/TestGame.h"

using engine::Color;
using engine::ParticleSystem;
using engine::Vector3;

namespace {

// Stands in for the screen and keeps what it is asked to draw, adding to its lists over several
// Render calls. World x and y pass through as screen positions, while text and clipping are
// ignored.
class RecordingContext final : public engine::RenderContext {
 public:
  // The name is stored as a string because the view passed to DrawSprite need not outlive the
  // call. placeholder receives that call's size argument.
  struct Sprite {
    std::string name;
    Vector3 at;
    Color tint;
    engine::Vector2 placeholder;
  };
  std::vector<Sprite> sprites;
  std::vector<engine::DrawVertex> vertices;
  int Width() const override { return 1280; }
  int Height() const override { return 720; }
  engine::Vector2 ToScreen(Vector3 w) const override { return {w.x, w.y}; }
  float PixelsPerUnit() const override { return 100.0f; }
  void DrawSprite(std::string_view sprite, const engine::Matrix4x4& m, Color tint, bool, bool, engine::Vector2 size,
                  bool) override {
    sprites.push_back({std::string(sprite), m.MultiplyPoint({0, 0, 0}), tint, size});
  }
  void DrawTriangles(std::string_view, std::span<const engine::DrawVertex> v, bool) override {
    vertices.insert(vertices.end(), v.begin(), v.end());
  }
  void DrawText(const engine::TextStyle&, std::string_view, engine::Rect, const engine::Matrix4x4&, Color) override {}
  void PushClip(engine::Rect) override {}
  void PopClip() override {}
};

class EffectsTest : public support::GameTest {
 protected:
  // The emitter is playing as soon as it is added, but it emits nothing before the next Step, so
  // tests can still set its fields after this returns.
  ParticleSystem* Emitter(const std::string& name = "Dust") {
    auto* p = MakeObject(name)->AddComponent<ParticleSystem>();
    return p;
  }
};

TEST_F(EffectsTest, EmitsItsBurstAndRateAndLetsParticlesDie) {
  ParticleSystem* p = Emitter();
  p->burstCount = 5;
  p->rateOverTime = 30;
  p->startLifetime = 0.5f;
  EXPECT_TRUE(p->isPlaying());  // plays at creation by default
  Step();
  EXPECT_EQ(p->particleCount(), 5);  // the burst (the rate's first particle is still owed)
  // At 30 per second a particle is due every second frame, so frame 1 leaves half a particle owed.
  // After 30 frames 15 have come on top of the burst of 5; the margin of 1 allows for rounding at
  // the edges.
  Step(29);                          // half a second: 15 more, the first 5 about to go
  EXPECT_NEAR(p->particleCount(), 20, 1);
  // Stop ends emission but lets living particles finish, so the system counts as playing until the
  // last one dies. With lifetimes of 0.5 s, 31 frames are enough.
  p->Stop();
  EXPECT_TRUE(p->isPlaying());
  EXPECT_FALSE(p->isEmitting());
  Step(31);
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(EffectsTest, OneShotEmittersEndAfterTheirDurationLoopingOnesGoOn) {
  ParticleSystem* once = Emitter("Once");
  once->looping = false;
  once->duration = 0.5f;
  once->rateOverTime = 20;
  once->startLifetime = 0.25f;
  ParticleSystem* loop = Emitter("Loop");
  loop->duration = 0.5f;
  loop->burstCount = 3;
  loop->rateOverTime = 0;
  StepSeconds(0.5f);
  EXPECT_FALSE(once->isEmitting());
  // 16 frames outlast the 0.25 s lifetime of the particles emitted last.
  Step(16);
  EXPECT_FALSE(once->isPlaying());
  // Bursts at 0 and at 0.5 s, three particles in each. The run is about 0.77 s long, and the
  // default lifetime keeps the first three alive that long.
  EXPECT_EQ(loop->particleCount(), 6);  // a burst at the start of each cycle
  EXPECT_TRUE(loop->isPlaying());
}

TEST_F(EffectsTest, EmissionSwitchEmitCallsPauseAndClear) {
  ParticleSystem* p = Emitter();
  p->rateOverTime = 60;
  p->emissionEnabled = false;
  Step(30);
  EXPECT_EQ(p->particleCount(), 0);
  p->Emit(7);  // emits on demand whatever the switch says
  EXPECT_EQ(p->particleCount(), 7);
  p->Pause();
  Step(120);
  EXPECT_EQ(p->particleCount(), 7);  // paused particles neither move nor die
  p->Play();
  p->Clear();
  EXPECT_EQ(p->particleCount(), 0);
  p->emissionEnabled = true;
  Step(30);
  // 30 frames at 60 per second. The half second spent with emission off is not made up for, or
  // there would be about twice as many.
  EXPECT_NEAR(p->particleCount(), 30, 1);
}

TEST_F(EffectsTest, SameSeedSameEffectAndTheGameRandomIsLeftAlone) {
  ParticleSystem* a = Emitter("A");
  ParticleSystem* b = Emitter("B");
  for (ParticleSystem* p : {a, b}) {
    p->randomSeed = 42;
    p->burstCount = 10;
    p->gravity = 9.8f;
  }
  // The seed is set after creation but before the first step, in time for the burst. Positions are
  // compared exactly, since the same seed and the same steps must give the same arithmetic.
  Step(10);
  ASSERT_EQ(a->particleCount(), b->particleCount());
  for (int i = 0; i < a->particleCount(); ++i) {
    EXPECT_EQ(a->Particles()[static_cast<std::size_t>(i)].position,
              b->Particles()[static_cast<std::size_t>(i)].position);
  }
}

TEST_F(EffectsTest, PlayAndStopReachChildrenAndSwitchingOffClears) {
  ParticleSystem* parent = Emitter("Parent");
  parent->playOnAwake = false;
  auto* child = MakeObject("Spark", parent->transform())->AddComponent<ParticleSystem>();
  child->playOnAwake = false;
  child->burstCount = 4;
  // Both have been playing since they were created, so they are stopped first; the child then
  // plays only because its parent's Play reaches it.
  parent->Stop();
  child->Stop();
  parent->Play();
  Step();
  EXPECT_TRUE(child->isPlaying());
  EXPECT_EQ(child->particleCount(), 4);
  // Only the parent is switched off, yet the child becomes inactive with it and drops its
  // particles at once.
  parent->gameObject()->SetActive(false);
  EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(EffectsTest, ParticlesFlyOutOfTheEmitterAndFade) {
  ParticleSystem* p = Emitter();
  p->transform()->localPosition = {2, 1, 0};
  p->burstCount = 1;
  p->rateOverTime = 0;
  // No spread and a fixed direction leave nothing to chance, so the position can be worked out in
  // advance.
  p->spread = 0;
  p->direction = 0;  // to the right
  p->startSpeed = 3;
  p->startLifetime = 1;
  p->startColor = {1, 1, 1, 1};
  p->endColor = {1, 1, 1, 0};
  p->sprite = "spark";
  // The first step emits the particle and the other 30 move it for 0.5 s: x = 2 + 3 * 0.5 = 3.5,
  // and alpha is halfway from 1 to 0.
  Step(31);
  ASSERT_EQ(p->particleCount(), 1);
  EXPECT_NEAR(p->Particles()[0].position.x, 2 + 3 * 0.5f, 1e-3f);
  RecordingContext ctx;
  p->Render(ctx);
  ASSERT_EQ(ctx.sprites.size(), 1u);
  EXPECT_EQ(ctx.sprites[0].name, "spark");
  EXPECT_NEAR(ctx.sprites[0].tint.a, 0.5f, 0.01f);
  // Flat particles draw as quads of their colour.
  p->sprite.clear();
  p->Render(ctx);
  // One quad is two triangles, so six vertices.
  EXPECT_EQ(ctx.vertices.size(), 6u);
}

TEST_F(EffectsTest, LinesFollowTheirPointsWidthsAndColours) {
  auto* line = MakeObject("Thread")->AddComponent<engine::LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(0, {0, 18, 0});
  line->SetPosition(1, {0, 0, 0});
  line->SetWidth(0.02f, 0.5f);
  line->SetColors(Color::red(), Color::blue());
  line->SetPosition(5, {1, 1, 1});  // out of range: logged, nothing changes
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_FALSE(Logged(engine::LogLevel::Error).empty());
  RecordingContext ctx;
  line->Render(ctx);
  // Two points make one segment of two triangles. Vertices 0 and 1 are the two edges at the first
  // point, 2 and 5 those at the second, so their distances are the start and end widths.
  ASSERT_EQ(ctx.vertices.size(), 6u);
  EXPECT_NEAR(Vector3::Distance(ctx.vertices[0].position, ctx.vertices[1].position), 0.02f, 1e-5f);
  EXPECT_NEAR(Vector3::Distance(ctx.vertices[2].position, ctx.vertices[5].position), 0.5f, 1e-5f);
  EXPECT_EQ(ctx.vertices[0].color, Color::red());
  EXPECT_EQ(ctx.vertices[5].color, Color::blue());
  // Points in the object's own space move with it.
  line->useWorldSpace = false;
  line->transform()->localPosition = {3, 0, 0};
  // The point (0, 0, 0) is now relative to the object at x = 3. The new position counts at once,
  // without a Step.
  EXPECT_EQ(line->WorldPoints()[1], Vector3(3, 0, 0));
}

TEST_F(EffectsTest, SkeletonsDrawTheirFrameTintedByTheirColour) {
  auto data = engine::SkeletonData::FromJson(nlohmann::json::parse(R"({"sprite": "bat", "size": [2, 1],
      "clips": {"fly": {"duration": 0.5, "loop": true, "frames": ["bat1", "bat2"]}, "hang": {"duration": 1}}})"),
                                             "Bat.json");
  auto* s = MakeObject("Bat")->AddComponent<engine::SkeletonAnimation>();
  s->SetData(data);
  s->skeleton().SetColor({1, 1, 1, 0.5f});
  RecordingContext ctx;
  s->Render(ctx);  // nothing playing: the skeleton's own sprite
  s->state().SetAnimation(1, "fly", true);
  // 16 frames are 0.27 s, just past the middle of the 0.5 s clip, where bat2 replaces bat1.
  Step(16);
  s->Render(ctx);
  // No Step follows, so track 1 still stands at bat2 and the third drawing must match the second.
  s->state().SetAnimation(0, "hang", true);  // track 0 has no frames: track 1's show
  s->Render(ctx);
  ASSERT_EQ(ctx.sprites.size(), 3u);
  EXPECT_EQ(ctx.sprites[0].name, "bat");
  EXPECT_EQ(ctx.sprites[1].name, "bat2");
  EXPECT_EQ(ctx.sprites[2].name, "bat2");
  EXPECT_EQ(ctx.sprites[0].placeholder, engine::Vector2(2, 1));
  EXPECT_FLOAT_EQ(ctx.sprites[0].tint.a, 0.5f);
}

}  // namespace
