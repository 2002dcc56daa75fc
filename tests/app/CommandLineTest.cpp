/*
 * Checks how a list of arguments becomes RunOptions, and when parsing ends the program instead.
 * The tests go through one helper that gathers the result code, the filled options and the text of
 * both output streams into a single value. A missing code lets the run go on, zero follows a
 * request for help, and anything else comes with a one-line reason on the error stream.
 */
#include "app/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace app {
namespace {

using ::testing::HasSubstr;

struct Parsed {
  // Empty when the run may start; otherwise the exit code to end with.
  std::optional<int> code;
  RunOptions options;
  std::string out;
  std::string err;
};

Parsed Parse(const std::vector<std::string>& args) {
  Parsed p;
  std::ostringstream out;
  std::ostringstream err;
  p.code = ParseCommandLine(args, p.options, out, err);
  p.out = out.str();
  p.err = err.str();
  return p;
}

TEST(CommandLineTest, ReadsEveryOption) {
  Parsed p = Parse({"--headless", "--frames", "90", "--scene", "Menu", "--level", "4", "--input", "in.txt", "--trace",
                    "t.jsonl", "--screenshot", "s.png", "--seed", "4294967295", "--data-dir", "d", "--settings",
                    "s.json", "--assets", "a", "--verbose"});
  ASSERT_FALSE(p.code) << p.err;
  const RunOptions& o = p.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 90);
  EXPECT_EQ(o.FrameCount(), 90);
  EXPECT_EQ(o.scene, "Menu");
  EXPECT_EQ(o.level, 4);
  EXPECT_EQ(o.inputFile, "in.txt");
  EXPECT_EQ(o.traceFile, "t.jsonl");
  EXPECT_EQ(o.screenshotFile, "s.png");
  // 4294967295 is 2^32 - 1, the largest seed; one more is refused among the bad values below.
  EXPECT_EQ(o.seed, 4294967295u);
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.settingsFile, "s.json");
  EXPECT_EQ(o.assetsDir, "a");
  EXPECT_TRUE(o.verbose);
}

TEST(CommandLineTest, LeavesUnsetOptionsUnset) {
  Parsed p = Parse({"--headless", "--seconds", "2.5"});
  ASSERT_FALSE(p.code) << p.err;
  EXPECT_FALSE(p.options.frames);
  // Seconds turn into frames at 60 a second: 2.5 * 60 = 150.
  EXPECT_EQ(p.options.FrameCount(), 150);
  EXPECT_FALSE(p.options.level);
  EXPECT_FALSE(p.options.seed);
  EXPECT_TRUE(p.options.scene.empty());
  EXPECT_FALSE(p.options.verbose);
  EXPECT_FALSE(Parse({}).options.headless);
  EXPECT_FALSE(Parse({"--level", "3"}).options.eventLevel);
}

TEST(CommandLineTest, AnEventLevelIsALevelOfTheEventSeries) {
  Parsed p = Parse({"--event-level", "20"});
  ASSERT_FALSE(p.code) << p.err;
  // Both level options fill the same field, and the flag tells the series apart. That is why
  // giving both at once is an error.
  EXPECT_EQ(p.options.level, 20);
  EXPECT_TRUE(p.options.eventLevel);
}

TEST(CommandLineTest, BadValuesStopWithOneLine) {
  // Besides malformed numbers, these cover levels below 1, a seed outside 32 bits, an option
  // lacking its value, a stray word and pairs that exclude each other.
  const std::vector<std::vector<std::string>> cases = {
      {"--frames", "ten"},   {"--frames", "-1"},        {"--seconds", "-2"},     {"--frames", "1", "--seconds", "1"},
      {"--seed", "-1"},      {"--seed", "4294967296"},  {"--level", "x"},        {"--no-such-option"},
      {"--scene"},           {"stray"},                 {"--level", "0"},        {"--level", "-3"},
      {"--scene", ""},       {"--screenshot", ""},      {"--event-level", "0"},  {"--level", "1", "--event-level", "1"},
  };
  for (const auto& args : cases) {
    Parsed p = Parse(args);
    // This must be an ASSERT, since the next line dereferences the code.
    ASSERT_TRUE(p.code) << args[0];
    EXPECT_NE(*p.code, 0) << args[0];
    EXPECT_THAT(p.err, ::testing::StartsWith("brumo: ")) << args[0];
    // Exactly one newline means the reason is a single, finished line.
    EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << p.err;
  }
}

TEST(CommandLineTest, HelpStopsWithZero) {
  Parsed p = Parse({"--help"});
  EXPECT_EQ(p.code, 0);
  EXPECT_THAT(p.out, HasSubstr("--headless"));
  EXPECT_TRUE(p.err.empty());
}

}  // namespace
}  // namespace app
