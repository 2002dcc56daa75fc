#include <gmock/gmock.h>

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TextTyping.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/TestGame.h"

using engine::Color;
using engine::Ease;
using engine::Tween;
using engine::Tweens;

namespace {

class TweenTargetsTest : public support::GameTest {};

// The game's fade-out: a colour tween to clear white, then the object goes inactive.
TEST_F(TweenTargetsTest, SpriteFadesToClearWhiteThenItsObjectGoes) {
  engine::GameObject* go = MakeObject("Coin");
  auto* sprite = go->AddComponent<engine::SpriteRenderer>();
  sprite->color = {1.0f, 0.2f, 0.2f, 1.0f};
  Tweens::Color(sprite, {1, 1, 1, 0}, 1.0f).OnComplete([go] { go->SetActive(false); });
  Step(30);
  EXPECT_GT(sprite->color.a, 0.0f);
  EXPECT_LT(sprite->color.a, 1.0f);
  Step(30);
  EXPECT_EQ(sprite->color, Color(1, 1, 1, 0));
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(TweenTargetsTest, AlphaFadesLeaveTheColourAlone) {
  auto* image = MakeObject("Panel")->AddComponent<engine::Image>();
  image->color = {0.2f, 0.4f, 0.6f, 1.0f};
  Tween fade = Tweens::Fade(image, 0.25f, 0.5f).SetEase(Ease::Linear);
  Step(15);
  image->color.r = 0.9f;  // someone else changes the colour meanwhile
  Step(15);
  EXPECT_EQ(image->color, Color(0.9f, 0.4f, 0.6f, 0.25f));
  EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenTargetsTest, CameraZoomsToItsSize) {
  auto* camera = MakeObject("Main Camera")->AddComponent<engine::Camera>();
  camera->orthographicSize = 3.5f;
  Tweens::OrthoSize(camera, 4.8f, 0.95f);
  Step(57);
  EXPECT_EQ(camera->orthographicSize, 4.8f);
}

TEST_F(TweenTargetsTest, TypingShowsCharactersInOrderAndCanBeCutShort) {
  auto* label = MakeObject("Story")->AddComponent<engine::Text>();
  const std::string text = "Ho <color=#FF0000>ho</color>!";
  Tween typing = Tweens::Type(label, text, 1.2f).SetEase(Ease::Linear);  // 6 characters, one each 0.2 s
  EXPECT_EQ(label->text, "");
  Step(12);
  EXPECT_EQ(label->text, "H");
  Step(12);
  EXPECT_EQ(label->text, "Ho");
  Step(24);
  EXPECT_EQ(label->text, "Ho <color=#FF0000>h");
  // A tap: stop the typing and show the whole text at once.
  typing.Pause();
  label->text = text;
  Step(60);
  EXPECT_EQ(label->text, text);
  EXPECT_TRUE(typing.IsActive());
  // Or complete the typing itself.
  Tween again = Tweens::Type(label, "Merry", 2.0f);
  Step(5);
  again.Complete();
  EXPECT_EQ(label->text, "Merry");
}

TEST(TextTypingTest, CountsCharactersNotTagsOrBytes) {
  struct Case {
    const char* text;
    bool rich;
    int visible;
    int prefix;
    const char* expected;
  };
  const Case cases[] = {
      {"Hello", true, 5, 3, "Hel"},
      {"<b>Hi</b> you", true, 6, 1, "<b>H"},
      {"<b>Hi</b> you", true, 6, 3, "<b>Hi</b> "},
      {"<b>Hi</b> you", true, 6, 6, "<b>Hi</b> you"},
      {"<b>Hi</b>", false, 9, 4, "<b>H"},  // without rich text tags are characters
      {"a <wave> c", true, 10, 3, "a <"},  // a tag labels don't know is shown as written
      {"x</b>y", true, 6, 2, "x<"},        // so is a close with nothing open
      {"1 < 2 > 3", true, 9, 4, "1 < "},
      {"h\xC3\xA9llo", true, 5, 2, "h\xC3\xA9"},  // code points, not bytes
      {"<color=#ffffff>", true, 0, 0, "<color=#ffffff>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::TextTyping t(c.text, c.rich);
    EXPECT_EQ(t.VisibleCount(), c.visible);
    EXPECT_EQ(t.Prefix(c.prefix), c.expected);
  }
  engine::TextTyping t("abcd");
  EXPECT_EQ(t.At(0.0f), "");
  EXPECT_EQ(t.At(0.49f), "a");
  EXPECT_EQ(t.At(0.5f), "ab");
  EXPECT_EQ(t.At(1.0f), "abcd");
}

// A tween set up in data plays from the object's first frame.
TEST_F(TweenTargetsTest, TweenPlayerRunsWhatTheDataSays) {
  engine::GameObject* go = MakeObject("Saw");
  go->transform()->localPosition = {1, 0, 0};
  auto* player = go->AddComponent<engine::TweenPlayer>();
  player->kind = engine::TweenPlayer::Kind::LocalMoveX;
  player->value = 3.0f;
  player->duration = 0.5f;
  player->ease = Ease::Linear;
  player->loops = -1;
  player->loopType = engine::LoopType::Yoyo;
  Step(16);  // the first frame starts it; it counts from the next
  EXPECT_NEAR(go->transform()->localPosition.x, 2.0f, 1e-4f);
  Step(30);  // on the way back
  EXPECT_NEAR(go->transform()->localPosition.x, 2.0f, 1e-4f);
  player->Stop();
  Step(10);
  EXPECT_NEAR(go->transform()->localPosition.x, 2.0f, 1e-4f);
  // Nothing to colour: a warning, no tween.
  auto* fader = MakeObject("Nothing")->AddComponent<engine::TweenPlayer>();
  fader->kind = engine::TweenPlayer::Kind::Fade;
  Step();
  EXPECT_FALSE(fader->tween().IsValid());
}

}  // namespace
