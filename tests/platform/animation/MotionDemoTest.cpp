// The motion demo scene, run headless with an off-screen picture: a tweened coin, a hopping sprite
// whose landing event throws dust and plays a sound, a typed label and particles.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/SceneData.h"
#include "platform/render/AnimationComponents.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/TestGame.h"

namespace {

class MotionDemoTest : public support::GameTest {
 protected:
  MotionDemoTest() {
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    engine::RegisterAnimationComponents();
    engine::RegisterAudioComponents();
    engine::RegisterSceneFile("MotionDemo");
  }
};

// Counts pixels close to a colour in a rectangle of the last drawn frame.
int CountNear(const engine::RenderSystem& r, int x0, int y0, int x1, int y1, engine::Color c, float tol) {
  int n = 0;
  for (int y = y0; y < y1; y += 2) {
    for (int x = x0; x < x1; x += 2) {
      const engine::Color p = r.PixelAt(x, y);
      if (std::abs(p.r - c.r) < tol && std::abs(p.g - c.g) < tol && std::abs(p.b - c.b) < tol) ++n;
    }
  }
  return n;
}

TEST_F(MotionDemoTest, ShowsItsMovingPartsInAHeadlessPicture) {
  ASSERT_TRUE(LoadScene("MotionDemo"));
  EXPECT_TRUE(Logged(engine::LogLevel::Error).empty()) << testing::PrintToString(Logged(engine::LogLevel::Error));
  engine::GameObject* bouncer = engine::GameObject::Find("Stage/Bouncer");
  ASSERT_NE(bouncer, nullptr);
  auto* dust = bouncer->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(dust, nullptr);
  EXPECT_EQ(dust->particleCount(), 0);

  // The first landing comes 0.6 s in: dust and a pop from the clip's events.
  StepSeconds(0.7f);
  EXPECT_GT(dust->particleCount(), 10);
  auto plays = engine.Service<engine::AudioSystem>().Records(engine::AudioRecord::Kind::PlayOneShot);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].clip, "demo_pop");
  EXPECT_EQ(plays[0].source, "Bouncer");

  // The label is typing; the coin has left its place.
  auto* label = engine::GameObject::Find("Canvas/Typed Label")->GetComponent<engine::Text>();
  EXPECT_FALSE(label->text.empty());
  EXPECT_LT(label->VisibleText().size(), std::string("Motion demo: tweens, clips, particles and sound").size());
  engine::GameObject* coin = engine::GameObject::Find("Tweened Coin");
  EXPECT_GT(coin->transform()->position().x, -4.5f);

  engine::RenderSystem& render = engine.Service<engine::RenderSystem>();
  ASSERT_TRUE(render.UseOffscreen(engine::Screen::width(), engine::Screen::height()));
  render.RenderFrame();
  const int w = engine::Screen::width();
  const int h = engine::Screen::height();
  // Dust is pale yellow around the hopper in the middle of the lower half.
  EXPECT_GT(CountNear(render, w / 2 - w / 6, h / 8, w / 2 + w / 6, h / 2, {1.0f, 0.9f, 0.6f, 1}, 0.12f), 3);
  // The hopper's green body.
  EXPECT_GT(CountNear(render, w / 2 - w / 10, 0, w / 2 + w / 10, h / 2, {0.35f, 0.78f, 0.31f, 1}, 0.12f), 10);
  // White typed letters in the top-left corner.
  EXPECT_GT(CountNear(render, 0, h - h / 8, w / 2, h, {1, 1, 1, 1}, 0.1f), 20);
  std::filesystem::create_directories(DataDir());
  const std::filesystem::path png = DataDir() / "motion.png";
  std::string error;
  ASSERT_TRUE(render.SavePng(png, &error)) << error;
  if (const char* keep = std::getenv("BRUMO_KEEP_SCREENSHOT"))
    std::filesystem::copy_file(png, keep, std::filesystem::copy_options::overwrite_existing);

  // Later the label has its whole text.
  StepSeconds(2.5f);
  EXPECT_EQ(label->VisibleText(), "Motion demo: tweens, clips, particles and sound");
  EXPECT_EQ(engine.Service<engine::AudioSystem>().Records(engine::AudioRecord::Kind::PlayOneShot).size(), 3u);
}

}  // namespace
