// The cake boss: asleep until the meeting, then one fixed pattern of 22.4 s (three turtles, a
// cake, a mimic, two cakes, the clear) over and over without moving; each cake rises for 2 s and
// drops above where the hero was at the top; its death hides what it let out and ends the cakes.
#include <string>
#include <vector>

#include "bosses/BossCake.h"
#include "core/GameData.h"
#include "enemies/BulletCake.h"
#include "hero/BrumoAction.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/enemies/EnemyFixture.h"

namespace bosstest {
namespace {

using enemytest::EnemyTest;
using engine::GameObject;

class CakeBossTest : public EnemyTest {
 protected:
  // The level's cake boss on a floor at x 0, the hero far enough away that what it lets out
  // stays asleep.
  BossCake* Cake(float heroX = -12.0f) {
    Floor(0.0f, -40.0f, 40.0f);
    hero_ = Hero({heroX, 0.0f});
    action_ = hero_->gameObject()->AddComponent<BrumoAction>();
    BrumoAction::instance = action_;
    GameObject* go = Instantiate("Prefabs/Bosses/BossCake");
    if (!go) throw std::logic_error("no cake boss template");
    go->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    return &Need<BossCake>(go);
  }
  void Meet() {
    action_->check = true;
    Step();
    meetFrame_ = static_cast<int>(Frame());
  }
  // Seconds from the meeting to each traced `event` (optionally only those naming `enemy`).
  std::vector<float> Times(const char* event, const std::string& enemy = "") {
    std::vector<float> out;
    for (const auto& e : TraceEvents(event)) {
      if (!enemy.empty() && e.value("enemy", "") != enemy) continue;
      out.push_back(static_cast<float>(e["frame"].get<int>() - meetFrame_) / 60.0f);
    }
    return out;
  }
  static std::vector<GameObject*> Children(const engine::Handle<engine::Transform>& parent) {
    std::vector<GameObject*> out;
    if (!parent) return out;
    for (engine::Transform* t : parent->Children()) out.push_back(t->gameObject());
    return out;
  }
  static void ExpectTimes(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.1f) << i;
  }

  BrumoPlayerController* hero_ = nullptr;
  BrumoAction* action_ = nullptr;
  int meetFrame_ = 0;
};

TEST_F(CakeBossTest, RunsItsFixedPatternFromTheMeetingWithoutMoving) {
  BossCake* boss = Cake();
  StepSeconds(4.0f);
  EXPECT_TRUE(TraceEvents("cake_boss_spawn").empty()) << "asleep before the meeting";
  EXPECT_FALSE(boss->meet);
  Meet();
  EXPECT_TRUE(boss->meet);
  StepSeconds(22.4f + 2.5f);
  // The first turtle 2 s in, the mimic 10.7 s in; cakes at 5.7, 11.7 and 17.4; the clear at 22.4;
  // then the pattern starts again.
  ExpectTimes(Times("cake_boss_spawn", "Turtle"), {2.0f, 3.0f, 4.0f, 24.4f});
  ExpectTimes(Times("cake_boss_spawn", "mimic"), {10.7f});
  ExpectTimes(Times("cake_boss_rise"), {5.7f, 11.7f, 17.4f});
  ExpectTimes(Times("cake_boss_fall"), {7.7f, 13.7f, 19.4f});
  ExpectTimes(Times("cake_boss_clear"), {22.4f});
  ExpectTimes(Times("cake_boss_pass"), {0.0f, 22.4f});
  EXPECT_FLOAT_EQ(boss->transform()->position().x, 0.0f) << "it stays where it stands";
  // What it lets out is placed under its spawn point, the cakes under their own.
  EXPECT_EQ(Children(boss->posSpawn).size(), 5u);
  EXPECT_EQ(Children(boss->posBullet).size(), 3u);
}

TEST_F(CakeBossTest, PlaysItsClipsThroughThePattern) {
  BossCake* boss = Cake();
  Meet();
  engine::SkeletonAnimation& skel = Ref(boss->sAnim);
  StepSeconds(2.05f);
  EXPECT_EQ(skel.AnimationName(), "attackOpen") << "it opens for the turtles";
  StepSeconds(3.0f);
  EXPECT_EQ(skel.AnimationName(), "attackClose");
  StepSeconds(0.7f);
  EXPECT_EQ(skel.AnimationName(), "attackBullet") << "the throw";
  StepSeconds(0.6f);
  EXPECT_EQ(skel.AnimationName(), "idle") << "back to idle half a second after the throw";
}

TEST_F(CakeBossTest, ACakeDropsAboveWhereTheHeroWasWhenItsRiseEnded) {
  BossCake* boss = Cake();
  Meet();
  StepSeconds(5.75f);
  ASSERT_EQ(Children(boss->posBullet).size(), 1u);
  GameObject* cake = Children(boss->posBullet)[0];
  GameObject* fall = cake->transform()->GetChild(0)->gameObject();
  EXPECT_FALSE(fall->activeSelf()) << "its falling part is hidden while it rises";
  StepSeconds(1.0f);
  EXPECT_GT(cake->transform()->position().y, 2.0f);
  hero_->transform()->SetPosition({-6.0f, 0.4f, 0.0f});
  // Through the end of the rise, then the hero moves on at once.
  while (!fall->activeSelf() && Frame() < static_cast<std::uint64_t>(meetFrame_ + 60 * 9)) Step();
  ASSERT_TRUE(fall->activeSelf());
  hero_->transform()->SetPosition({-9.0f, 0.4f, 0.0f});
  const float top = Ref(boss->posHighest).position().y;
  EXPECT_FLOAT_EQ(cake->transform()->position().x, -6.0f);
  EXPECT_FLOAT_EQ(cake->transform()->position().y, top);
  EXPECT_FALSE(Need<engine::SpriteRenderer>(cake).enabled()) << "the rising cake is not left at the ceiling";
  StepSeconds(0.5f);
  EXPECT_NEAR(fall->transform()->position().x, -6.0f, 0.01f) << "it falls where he was, not where he is";
  EXPECT_LT(fall->transform()->position().y, top - 0.5f);
}

TEST_F(CakeBossTest, TheClearHidesTheCakesOfThePassTheLastOneFiveSecondsAfterItsThrow) {
  BossCake* boss = Cake();
  Meet();
  StepSeconds(17.5f);
  std::vector<GameObject*> cakes = Children(boss->posBullet);
  ASSERT_EQ(cakes.size(), 3u);
  EXPECT_TRUE(cakes[2]->activeSelf()) << "the cake of the last throw";
  StepSeconds(4.8f);
  EXPECT_TRUE(cakes[2]->activeSelf());
  StepSeconds(0.2f);
  for (GameObject* c : cakes) EXPECT_FALSE(c->activeSelf());
  EXPECT_EQ(Children(boss->posBullet).size(), 3u) << "hidden, not destroyed";
}

TEST_F(CakeBossTest, ItsDeathHidesWhatItLetOutEndsTheCakesAndStopsThePattern) {
  BossCake* boss = Cake();
  // A catapult's cake elsewhere in the level.
  GameObject* other = Instantiate("Prefabs/Enemies/BulletCake");
  ASSERT_NE(other, nullptr);
  other->transform()->SetPosition({-20.0f, 6.0f, 0.0f});
  Meet();
  StepSeconds(6.0f);
  std::vector<GameObject*> turtles = Children(boss->posSpawn);
  ASSERT_EQ(turtles.size(), 3u);
  for (int hit = 0; hit < 5 && !boss->Dead(); ++hit) {
    boss->Hurt();
    if (!boss->Dead()) StepSeconds(2.2f);
  }
  ASSERT_TRUE(boss->Dead());
  EXPECT_TRUE(boss->gameObject()->activeSelf());
  const int spawnsAtDeath = static_cast<int>(TraceEvents("cake_boss_spawn").size());
  for (GameObject* t : turtles) EXPECT_FALSE(t->activeInHierarchy()) << "gone with the spawn point";
  EXPECT_FALSE(Ref(boss->posBullet).gameObject()->activeSelf());
  EXPECT_FALSE(other->activeSelf()) << "every cake ends at a boss's death";
  EXPECT_EQ(Ref(boss->sAnim).AnimationName(), "die");
  EXPECT_EQ(TraceEvents("boss_died").size(), 1u);
  boss->Die();
  EXPECT_EQ(TraceEvents("boss_died").size(), 1u);
  StepSeconds(10.0f);
  EXPECT_EQ(static_cast<int>(TraceEvents("cake_boss_spawn").size()), spawnsAtDeath);
  EXPECT_FALSE(boss->gameObject()->activeSelf()) << "hidden 2 s after its death";
  EXPECT_EQ(TraceEvents("boss_win").size(), 1u);
}

}  // namespace
}  // namespace bosstest
