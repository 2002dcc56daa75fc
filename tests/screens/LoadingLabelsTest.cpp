// The loading screens' labels: the dots that come and go, and the text typed in over 4 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "screens/AnimText.h"
#include "screens/AnimTextProcessing.h"
#include "tests/support/TestGame.h"

namespace {

class LoadingLabelsTest : public support::GameTest {
 protected:
  // The label's texts in the order they appear, over `seconds`.
  std::vector<std::string> Watch(engine::Text* label, float seconds) {
    std::vector<std::string> seen{label->text};
    const int frames = static_cast<int>(seconds * 60.0f);
    for (int i = 0; i < frames; ++i) {
      Step();
      if (label->text != seen.back()) seen.push_back(label->text);
    }
    return seen;
  }
};

TEST_F(LoadingLabelsTest, DotsCycleFromNoneToThreeAndTheCountSurvivesAPause) {
  engine::GameObject* go = MakeObject("Label");
  engine::Text* label = Add<engine::Text>(go);
  label->text = "Loading";
  engine.BeginBatch();
  AnimTextProcessing* dots = Add<AnimTextProcessing>(go);
  dots->txtProcess = label;
  dots->strProcess = "Loading";
  engine.EndBatch();

  EXPECT_EQ(Watch(label, 2.6f),
            (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading ", "Loading ."}));
  EXPECT_EQ(dots->Count(), 1);

  go->SetActive(false);
  Step(60);
  go->SetActive(true);  // a new cycle starts without a dot, counting on from 1
  EXPECT_EQ(Watch(label, 1.1f), (std::vector<std::string>{"Loading .", "Loading ..", "Loading ..."}));
  EXPECT_EQ(dots->Count(), 3);
}

TEST_F(LoadingLabelsTest, TypedTextAppearsOverFourSeconds) {
  engine::GameObject* go = MakeObject("Typed");
  engine::Text* label = Add<engine::Text>(go);
  AnimText* typed = Add<AnimText>(go);
  typed->txt = "Hello <b>world</b>";
  Step();
  StepSeconds(2.0f);
  EXPECT_FALSE(label->text.empty());
  EXPECT_NE(label->text, typed->txt);
  StepSeconds(2.2f);
  EXPECT_EQ(label->text, typed->txt);
}

}  // namespace
