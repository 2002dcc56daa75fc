/*
 * Checks button and mouse input as a game component sees it frame by frame, then the text format
 * of input scripts. Press, Release, Tap and Click queue input, and the next Step applies it before
 * components update; a Sampler component notes the held, down and up state during that update. The
 * script tests go through InputScript::Parse, comparing the sorted events of good texts and the
 * one-line error of bad ones. A script can also be played, in which case its frame 1 is the first
 * Step after PlayScript.
 */
#include "platform/input/Input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/InputScript.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

using support::GameTest;
using ::testing::HasSubstr;

// What a reader of one button sees in one frame.
struct Edges {
  bool held;
  bool down;
  bool up;
  bool operator==(const Edges&) const = default;
};

// GoogleTest finds this by argument lookup and prints the three flags when a comparison of Edges
// fails, instead of raw bytes.
void PrintTo(const Edges& e, std::ostream* os) {
  *os << "{held " << e.held << ", down " << e.down << ", up " << e.up << "}";
}

Edges Read(std::string_view button) {
  return {Input::GetButton(button), Input::GetButtonDown(button), Input::GetButtonUp(button)};
}

// Samples the button during Update, as game code does, so the test sees the frame's own view.
class Sampler final : public Component {
 public:
  // Adds one entry per updated frame, so after n steps the list has n entries and a test can
  // compare the whole history.
  void Update() override { seen.push_back(Read(button)); }
  std::string button = "jump";
  std::vector<Edges> seen;
};

// The sampler is created with the fixture, before the test body, so it sees the first Step as
// well.
class InputTest : public GameTest {
 protected:
  Sampler* sampler = Add<Sampler>(MakeObject("sampler"));
};

constexpr Edges kIdle{false, false, false};
constexpr Edges kDown{true, true, false};
constexpr Edges kHeld{true, false, false};
constexpr Edges kUp{false, false, true};
// The button is already up again when the frame is read, so held is false although both edges are
// reported.
constexpr Edges kDownAndUp{false, true, true};

// One idle frame, then down, held, held for the three steps after the press, then up and idle for
// the two after the release.
TEST_F(InputTest, PressIsDownOnlyInItsFrameAndReleaseIsUpOnlyInItsFrame) {
  Step();
  Press("jump");
  Step(3);
  Release("jump");
  Step(2);
  EXPECT_THAT(sampler->seen, ::testing::ElementsAre(kIdle, kDown, kHeld, kHeld, kUp, kIdle));
}

TEST_F(InputTest, TapIsDownThisFrameAndUpTheNext) {
  Tap("jump");
  Step(3);
  EXPECT_THAT(sampler->seen, ::testing::ElementsAre(kDown, kUp, kIdle));
}

// The second frame has all three flags set: the first tap lets go and the second presses again,
// and the press comes last, so the button ends the frame held.
TEST_F(InputTest, TapsInARowAreSeparatePresses) {
  Tap("jump");
  Step();
  Tap("jump");
  Step(2);
  // The second frame sees the first tap's release and the second tap's press.
  EXPECT_THAT(sampler->seen, ::testing::ElementsAre(kDown, Edges{true, true, true}, kUp));
}

TEST_F(InputTest, PressAndReleaseInOneFrameAreBothSeen) {
  Press("jump");
  Release("jump");
  Step(2);
  EXPECT_THAT(sampler->seen, ::testing::ElementsAre(kDownAndUp, kIdle));
}

// An edge needs a change of state. The release finds the button up and leaves the frame idle; the
// second press finds it down and reads as held without a new down.
TEST_F(InputTest, PressWhileHeldAndReleaseWhileUpMakeNoEdges) {
  Release("jump");
  Step();
  Press("jump");
  Step();
  Press("jump");
  Step();
  EXPECT_THAT(sampler->seen, ::testing::ElementsAre(kIdle, kDown, kHeld));
}

// Names are free here, whereas the script parser accepts only button names it knows and rejects
// "jmup" and "Jump".
TEST_F(InputTest, ButtonsAreIndependentAndAnyNameWorks) {
  Press("shoot");
  Press("dash");
  Step();
  EXPECT_TRUE(Input::GetButtonDown("shoot"));
  EXPECT_TRUE(Input::GetButtonDown("dash"));
  EXPECT_EQ(Read("jump"), kIdle);
}

TEST_F(InputTest, ClickIsReadableInItsFrameAtItsPosition) {
  Click(120.0f, 48.5f);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));  // queued until the next frame's input step
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(120.0f, 48.5f, 0.0f));
  // A click lets go by itself in the following frame, like a tap.
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(7));  // out of range reads as idle
}

TEST_F(InputTest, ScriptEventsApplyInTheirFrame) {
  // The lines are out of frame order on purpose: the tap for frame 2 comes after the events for
  // frames 3 and 5, and playing must still put it second.
  std::optional<InputScript> script = InputScript::Parse("3 press right\n5 release right\n2 tap jump\n4 click 10 20\n");
  ASSERT_TRUE(script);
  PlayScript(*script);
  sampler->button = "right";
  std::vector<bool> jumpDown;
  std::vector<bool> clicks;
  for (int i = 0; i < 6; ++i) {
    Step();
    // Read after Step has returned: the frame's edges stay readable until the next Step, so this
    // agrees with what a component saw during the update. Index i stands for frame i + 1.
    jumpDown.push_back(Input::GetButtonDown("jump"));
    clicks.push_back(Input::GetMouseButtonDown(0));
  }
  EXPECT_THAT(sampler->seen, ::testing::ElementsAre(kIdle, kIdle, kDown, kHeld, kUp, kIdle));
  EXPECT_THAT(jumpDown, ::testing::ElementsAre(false, true, false, false, false, false));
  EXPECT_THAT(clicks, ::testing::ElementsAre(false, false, false, true, false, false));
}

// ---------------------------------------------------------------- the script's text

struct GoodScript {
  const char* text;
  std::vector<std::string> events;  // "<frame> <action> <what>" in play order
};

// Click coordinates lose their fraction in the cast, so 240.75 is written as 240 in the expected
// strings.
std::string Describe(const InputEvent& e) {
  switch (e.action) {
    case InputAction::Press: return std::to_string(e.frame) + " press " + e.button;
    case InputAction::Release: return std::to_string(e.frame) + " release " + e.button;
    case InputAction::Tap: return std::to_string(e.frame) + " tap " + e.button;
    case InputAction::Click:
      return std::to_string(e.frame) + " click " + std::to_string(static_cast<int>(e.x)) + "," +
             std::to_string(static_cast<int>(e.y));
  }
  return {};
}

TEST(InputScriptTest, ParsesGoodScripts) {
  // Texts without events, such as an empty one or one of comments and blank lines, are valid and
  // give an empty list. Spaces, tabs, a trailing comment, a carriage return and a missing final
  // newline are tolerated too.
  const std::vector<GoodScript> cases = {
      {"", {}},
      {"# only a comment\n\n   \n", {}},
      {"1 press left\n", {"1 press left"}},
      {"  7\trelease   jump  # let go\r\n", {"7 release jump"}},
      {"2 tap shoot\n10 click 320 240.75", {"2 tap shoot", "10 click 320,240"}},
      // Sorted by frame; the file's order holds within a frame.
      {"5 press right\n1 press left\n5 release right\n3 tap jump\n1 release left\n",
       {"1 press left", "1 release left", "3 tap jump", "5 press right", "5 release right"}},
      {"4 press back\n4 tap down\n", {"4 press back", "4 tap down"}},
  };
  for (const GoodScript& c : cases) {
    std::string error;
    std::optional<InputScript> script = InputScript::Parse(c.text, &error);
    ASSERT_TRUE(script) << c.text << " -> " << error;
    std::vector<std::string> got;
    for (const InputEvent& e : script->Events()) got.push_back(Describe(e));
    EXPECT_EQ(got, c.events) << c.text;
  }
}

// Both strings are looked for as parts of the message, so the wording around them is free to
// change.
struct BadScript {
  const char* text;
  const char* lineTag;  // "line N:" plus the offending text must appear
  const char* badText;
};

TEST(InputScriptTest, RejectsBadLinesNamingTheLineAndItsText) {
  const std::vector<BadScript> cases = {
      {"1 press left\njump 5\n", "line 2:", "jump 5"},
      {"# c\n\n3 hop left\n", "line 3:", "3 hop left"},
      {"3 press\n", "line 1:", "3 press"},
      {"3 press left right\n", "line 1:", "3 press left right"},
      {"0 press left\n", "line 1:", "0 press left"},
      {"-2 press left\n", "line 1:", "-2 press left"},
      {"2.5 tap jump\n", "line 1:", "2.5 tap jump"},
      {"99999999999999999999999 tap jump\n", "line 1:", "99999999999999999999999 tap jump"},
      {"4 click 10\n", "line 1:", "4 click 10"},
      {"4 click ten 20\n", "line 1:", "4 click ten 20"},
      {"4 click 1 2 3\n", "line 1:", "4 click 1 2 3"},
      {"4 click nan 2\n", "line 1:", "4 click nan 2"},
      {"1 tap left\r\n2 tap right\r\n3\r\n", "line 3:", "\"3\""},
      {"7 tap jmup\n", "line 1:", "unknown button 'jmup'"},
      {"7 press Jump\n", "line 1:", "unknown button 'Jump'"},
      // Control characters are escaped and a long line is cut, so the message stays one line.
      {"7 tap \x1b[2Jjump\n", "line 1:", "\"7 tap \\x1b[2Jjump\""},
      {"7 hop\vleft\n", "line 1:", "7 hop\\x0bleft"},
      {"9 tap shoot\t\"x\" y\n", "line 1:", "9 tap shoot\\t\\\"x\\\" y"},
  };
  for (const BadScript& c : cases) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, &error)) << c.text;
    EXPECT_THAT(error, HasSubstr(c.lineTag)) << c.text;
    EXPECT_THAT(error, HasSubstr(c.badText)) << c.text;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
  }
}

TEST(InputScriptTest, ALongBadLineIsShownCut) {
  // 506 characters with no newline. The message must keep the start of the line, end the quoted
  // part with dots, and stay below 300 characters in total.
  const std::string line = "3 tap " + std::string(500, 'z');
  std::string error;
  EXPECT_FALSE(InputScript::Parse(line, &error));
  EXPECT_THAT(error, HasSubstr("\"3 tap zzz"));
  EXPECT_THAT(error, HasSubstr("...\""));
  EXPECT_LT(error.size(), 300u) << error;
}

TEST(InputScriptTest, UnreadableFileIsAnErrorNamingIt) {
  std::string error;
  EXPECT_FALSE(InputScript::LoadFile("/nonexistent/brumo/input.txt", &error));
  EXPECT_THAT(error, HasSubstr("/nonexistent/brumo/input.txt"));
}

}  // namespace
}  // namespace engine
