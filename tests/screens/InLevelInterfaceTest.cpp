// The in-level interface: the stars the score lights, the bar between them, the bullet and coin
// labels, the mission counts, the progress bar's arithmetic and the control panel's lift.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/PanelBottomControlerScaler.h"
#include "screens/ProcessUI.h"
#include "screens/UIStar.h"
#include "tests/world/PlaySceneFixture.h"
#include "world/MapLevel.h"

namespace worldtest {
namespace {

// Drives the play scene's interface through its public calls and compares labels, fills and star
// objects with tables of expected values. The fixture adds a star meter to the scene that Play
// starts. Tests then write the GameData statics for score, level, coins or bullets, call the
// interface and read back what it shows, so a value has to be in place before the call that
// displays it. The progress bar's arithmetic and the panel's lift rule are static functions,
// called without a scene; one further test runs the bar as a component in the scene.
class InLevelInterfaceTest : public PlaySceneTest {
 protected:
  // A level of `total` attainable points and a three-star meter with its bar.
  void PlayWithStarMeter(int total) {
    Play();
    Add<MapLevel>(MakeObject("level"))->totalScore = total;
    engine::GameObject* meter = MakeObject("StarMeter");
    stars = Add<UIStar>(meter);
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* star = MakeObject("Star" + std::to_string(i), meter->transform());
      // Has to be the star's first child, since LitStars looks at child 0, and starts inactive so
      // that the count begins at zero.
      MakeObject("Lit", star->transform())->SetActive(false);
      stars->star.push_back(Add<engine::Image>(star));
    }
    stars->processStar = Add<engine::Image>(MakeObject("Bar", meter->transform()));
    ui().txtScore = Add<engine::Text>(MakeObject("Score"));
    Step();  // the meter's first frame greys the stars
  }
  int LitStars() const {
    int lit = 0;
    for (const auto& star : stars->star) lit += Ref(star).transform()->GetChild(0)->gameObject()->activeSelf() ? 1 : 0;
    return lit;
  }
  UIStar* stars = nullptr;
};

TEST_F(InLevelInterfaceTest, ScoreLightsStarsAtTheFiveFortyAndSeventyPercentMarks) {
  PlayWithStarMeter(1000);
  for (const auto& star : stars->star) EXPECT_TRUE(Ref(star).material.grayscale()) << "unearned stars start grey";
  // The scores sit on both sides of each mark. Of 1000 points the first mark is 50 and must be
  // passed (50 gives 0 stars, 51 gives 1), while 400 and 700 need only be reached. The cases share
  // one meter, so their order matters to the event list checked at the end.
  struct Case {
    float score;
    int stars;
  };
  // Rising through the marks as a run does: each mark lights one more star.
  for (const Case& c : {Case{50, 0}, Case{51, 1}, Case{399, 1}, Case{400, 2}, Case{699, 2}, Case{700, 3}}) {
    GameData::scores = c.score;
    ui().ShowScore();
    EXPECT_EQ(gc().curStar, c.stars) << c.score;
    EXPECT_EQ(LitStars(), c.stars) << c.score;
  }
  EXPECT_EQ(Ref(ui().txtScore).text, "700");
  EXPECT_FALSE(Ref(stars->star[2]).material.grayscale());
  std::vector<int> changes;
  // Scores 50, 399 and 699 left the count as it was and so add no event. The default of -1 makes
  // an event without a star count fail the comparison.
  for (const auto& e : TraceEvents("stars_changed")) changes.push_back(e.value("stars", -1));
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 3})) << "one event per change, not per score";
}

TEST_F(InLevelInterfaceTest, BarBetweenStarsFollowsTheScoreAndStaysSaneWithoutATotal) {
  struct Case {
    float score, total, fill;
  };
  // The expected fills fit a line from 50 to 750 of 1000 points: (400 - 50) / 700 = 0.5. A score
  // of 5000 is held at 1, and a total of 0 gives an empty bar instead of a division by zero.
  for (const Case& c : {Case{50, 1000, 0.0f}, Case{400, 1000, 0.5f}, Case{750, 1000, 1.0f}, Case{5000, 1000, 1.0f},
                        Case{120, 0, 0.0f}}) {
    const float fill = UIStar::BarFill(c.score, c.total);
    EXPECT_FALSE(std::isnan(fill)) << c.score << " of " << c.total;
    EXPECT_NEAR(fill, c.fill, 1e-5f) << c.score << " of " << c.total;
  }
  // A level whose attainable score is 0 rates everything 3 stars; the meter still draws.
  PlayWithStarMeter(0);
  GameData::scores = 120.0f;
  ui().ShowScore();
  EXPECT_EQ(gc().curStar, 3);
  EXPECT_EQ(Ref(stars->processStar).fillAmount(), 0.0f);
}

TEST_F(InLevelInterfaceTest, BulletAndCoinLabels) {
  Play();
  ui().txtNumberBullet = Add<engine::Text>(MakeObject("Bullets"));
  ui().txtCoin = Add<engine::Text>(MakeObject("Coins"));
  struct Bullets {
    int stored;
    const char* label;
  };
  // An empty stock gets a label of its own, while a stock of 3 shows its count with a plus sign.
  for (const Bullets& c : {Bullets{0, "-30"}, Bullets{3, "+3"}}) {
    GameData::SetTotalBullet(c.stored);
    ui().SetNumberBullet();
    EXPECT_EQ(Ref(ui().txtNumberBullet).text, c.label);
  }
  struct Coins {
    int wallet;
    const char* label;
  };
  // Five digits are shown in full. Larger amounts drop the remainder instead of rounding, so
  // 123456 becomes 123k and 2500000 becomes 2m.
  for (const Coins& c : {Coins{99999, "99999"}, Coins{123456, "123k"}, Coins{2500000, "2m"}}) {
    // SetCoin adds its argument to the wallet, so the difference is passed: going from 99999 to
    // 123456 adds 23457.
    GameData::SetCoin(c.wallet - GameData::GetCoin());
    ui().ShowCoins();
    EXPECT_EQ(Ref(ui().txtCoin).text, c.label);
  }
}

TEST_F(InLevelInterfaceTest, MissionCountsOnAFreshAttemptOnly) {
  GameData::dicEnemy[3] = EnemyJSon{3, "walker", 4, "Turtle", 2};
  // Level 5 has an entry so that its untouched labels in the revived case come from the revival
  // flag and not from a gap in the table.
  GameData::dicEnemy[5] = EnemyJSon{5, "crab", 1, "bee", 6};
  struct Case {
    int level;
    bool revived;
    const char* first;
    const char* second;
  };
  // Level 4 is a gap in the table: its labels keep what the scene gave them.
  for (const Case& c : {Case{3, false, "4", "2"}, Case{4, false, "-", "-"}, Case{5, true, "-", "-"}}) {
    GameData::level = c.level;
    GameData::hasUseRevival = c.revived;
    Play();
    // The labels exist before the interface's first frame, as the scene's do.
    ui().txtMission1 = Add<engine::Text>(MakeObject("M1"));
    ui().txtMission2 = Add<engine::Text>(MakeObject("M2"));
    // The placeholder tells a label that Start left alone from one it wrote to.
    ui().txtMission1->text = ui().txtMission2->text = "-";
    ui().Start();
    EXPECT_EQ(Ref(ui().txtMission1).text, c.first) << "level " << c.level;
    EXPECT_EQ(Ref(ui().txtMission2).text, c.second) << "level " << c.level;
  }
}

TEST(ProcessBarTest, ProgressAlongTheLevelAndThroughItsSecretArea) {
  ProcessUI::Track plain;
  plain.posStartX = 3.0f;
  plain.finish = 103.0f;
  const float total = ProcessUI::TotalDistance(plain);
  EXPECT_FLOAT_EQ(total, 100.0f);
  EXPECT_EQ(ProcessUI::Environment(plain, false), 1);
  EXPECT_EQ(ProcessUI::Environment(plain, true), 0);

  ProcessUI::Track secret = plain;
  secret.typeUnderMap = 2;
  secret.enterX = 23.0f;   // 20 to the pipe
  secret.fallDownX = 200.0f;
  secret.exitX = 230.0f;   // 30 through the area
  secret.spawnX = 53.0f;   // 50 from the exit to the finish
  // Only the three stretches walked count, 20 + 30 + 50. The jumps from 23 to 200 and from 230
  // back to 53 add nothing.
  const float secretTotal = ProcessUI::TotalDistance(secret);
  EXPECT_FLOAT_EQ(secretTotal, 100.0f);
  EXPECT_EQ(ProcessUI::Environment(secret, false), 2);

  // In the secret area the 20 before the pipe counts first: at 215 the hero has done 20 + 15 of
  // 100, and at 260 the area's share stops at its full 30, giving 0.5. After the exit, 78 is 25
  // past the spawn point, so 50 + 25 gives 0.75.
  struct Case {
    const char* what;
    const ProcessUI::Track* track;
    int env;
    float total, heroX;
    bool inSecret;
    float expected;
  };
  // The fill handed in from before, returned unchanged where progress can't be measured. No
  // computed case gives 0.42, so a kept value can't be mistaken for a fresh one.
  const float last = 0.42f;
  for (const Case& c : {
           Case{"start", &plain, 1, total, 3.0f, false, 0.0f},
           Case{"left of the start", &plain, 1, total, -5.0f, false, 0.0f},
           Case{"half way", &plain, 1, total, 53.0f, false, 0.5f},
           Case{"past the finish", &plain, 1, total, 150.0f, false, 1.0f},
           Case{"another kind of secret area keeps the last", &plain, 0, total, 60.0f, true, last},
           Case{"no finish to measure to keeps the last", &plain, 1, 0.0f, 60.0f, false, last},
           Case{"in the secret area", &secret, 2, secretTotal, 215.0f, true, 0.35f},
           Case{"in the secret area past its exit", &secret, 2, secretTotal, 260.0f, true, 0.5f},
           Case{"after the exit", &secret, 2, secretTotal, 78.0f, false, 0.75f},
           Case{"before the pipe", &secret, 2, secretTotal, 13.0f, false, 0.1f},
       }) {
    EXPECT_NEAR(ProcessUI::Progress(*c.track, c.env, c.total, c.heroX, c.inSecret, last), c.expected, 1e-5f) << c.what;
  }

  ProcessUI::Track noFinish;
  noFinish.posStartX = 3.0f;
  noFinish.finish = 3.0f;  // a level without its finish marker measures to its own start
  EXPECT_EQ(ProcessUI::TotalDistance(noFinish), 0.0f);
}

TEST_F(InLevelInterfaceTest, ProgressBarHoldsWhileTheHeroIsLeftOfTheCameraAndOnceWon) {
  Play();
  engine::GameObject* bar = MakeObject("Bar");
  auto* process = Add<ProcessUI>(bar);
  process->imgProcessFill = Add<engine::Image>(MakeObject("Fill", bar->transform()));
  Step();
  hero().SetPlayerPosition({options.heroX + 43.5f, kGroundY, 0.0f});  // half way to the finish at 90
  StepSeconds(0.1f);
  EXPECT_NEAR(Ref(process->imgProcessFill).fillAmount(), 0.5f, 1e-4f);
  gc().gameState = GameController::GAME_STATE::WIN;
  // Half way is 43.5, so the whole is 87 and this position would read about 0.8 if the bar still
  // moved.
  hero().SetPlayerPosition({options.heroX + 70.0f, kGroundY, 0.0f});
  StepSeconds(0.1f);
  EXPECT_NEAR(process->progress(), 0.5f, 1e-4f) << "a won level's bar stays";
}

TEST(ControlPanelLiftTest, LiftedOnScreensNoWiderThanThreeToTwo) {
  // The bound is inclusive: 1440 / 960 is exactly 1.5 and is lifted. A height of 0 has no ratio
  // and answers false.
  struct Case {
    int width, height;
    bool lifted;
  };
  for (const Case& c : {Case{1440, 960, true}, Case{1024, 768, true}, Case{1280, 720, false}, Case{2400, 1080, false},
                        Case{800, 0, false}}) {
    EXPECT_EQ(PanelBottomControlerScaler::ShouldLift(c.width, c.height), c.lifted) << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace worldtest
