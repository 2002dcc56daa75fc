// The built executable, run as a player or a script would run it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/store/KeyValueStore.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class BrumoExeTest : public ::testing::Test {
 protected:
  // Headless with a data directory and the placeholder settings of its own, whatever the
  // environment of the test run says.
  support::ProcessResult Headless(std::vector<std::string> args) {
    return support::RunHeadless(dir / "data", std::move(args));
  }

  support::TempDir dir;
};

TEST_F(BrumoExeTest, HeadlessRunTracesTheSceneLoadAndExitsCleanly) {
  const std::string trace = (dir / "t.jsonl").string();
  support::ProcessResult r = Headless({"--scene", "EngineDemo", "--seconds", "10", "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::vector<nlohmann::json> lines = support::ReadTrace(trace);
  const nlohmann::json* loaded = nullptr;
  for (const auto& line : lines) {
    if (line.value("event", "") == "scene_loaded") {
      loaded = &line;
      break;
    }
  }
  ASSERT_NE(loaded, nullptr) << ReadFile(trace);
  EXPECT_EQ(loaded->at("scene"), "EngineDemo");
  EXPECT_EQ(loaded->at("frame"), 1);  // a load asked for before the first frame lands at its end
  EXPECT_TRUE(loaded->at("t").is_number());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().value("event", ""), "run_ended");
  EXPECT_EQ(lines.back().value("frames", 0), 600);
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "brumo.db"));
}

TEST_F(BrumoExeTest, SameSeedGivesTheSameTrace) {
  const std::string a = (dir / "a.jsonl").string();
  const std::string b = (dir / "b.jsonl").string();
  // Each from a fresh install: saved counters (the session number, say) belong in the trace.
  // The installs are registered already: a registration's reply arrives when the network gives
  // it, not on a frame the seed decides.
  for (const char* data : {"data-a", "data-b"}) {
    std::filesystem::create_directories(dir / data);
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenFile(dir / data / "brumo.db");
    ASSERT_NE(store, nullptr);
    store->SetInt("zelvor_player_id", 1);
  }
  ASSERT_EQ(support::RunHeadless(dir / "data-a", {"--frames", "120", "--seed", "77", "--trace", a}).exitCode, 0);
  ASSERT_EQ(support::RunHeadless(dir / "data-b", {"--frames", "120", "--seed", "77", "--trace", b}).exitCode, 0);
  const std::string first = ReadFile(a);
  EXPECT_THAT(first, HasSubstr("\"seed\":77"));
  EXPECT_EQ(first, ReadFile(b));
}

struct FailingRun {
  const char* name;
  std::vector<std::string> args;
  std::string scriptText;  // written to <dir>/input.txt when not empty
  std::vector<std::string> reasonParts;
};

TEST_F(BrumoExeTest, ErrorsExitNonZeroWithAOneLineReason) {
  const std::vector<FailingRun> cases = {
      {"unknown scene", {"--scene", "NoSuchScene", "--frames", "5"}, "", {"unknown scene 'NoSuchScene'", "EngineDemo"}},
      {"bad script line", {"--frames", "5", "--input", "INPUT"}, "1 press left\n\n7 jmup\n", {"line 3", "7 jmup"}},
      {"unwritable trace", {"--frames", "5", "--trace", "/nonexistent/dir/t.jsonl"}, "", {"/nonexistent/dir/t.jsonl"}},
      {"bad frames value", {"--frames", "many"}, "", {"--frames"}},
      {"unknown button", {"--frames", "5", "--input", "INPUT"}, "2 press right\n7 tap jmup\n", {"line 2", "'jmup'", "jump"}},
      {"level zero", {"--level", "0", "--frames", "5"}, "", {"--level"}},
      {"level past the last", {"--level", "9999", "--frames", "5"}, "", {"level 9999"}},
      {"empty scene name", {"--scene", "", "--frames", "5"}, "", {"--scene"}},
      {"screenshot in a missing folder", {"--frames", "5", "--screenshot", "/nonexistent/shots/a.png"}, "",
       {"/nonexistent/shots"}},
  };
  for (const FailingRun& c : cases) {
    std::vector<std::string> args = c.args;
    if (!c.scriptText.empty()) {
      std::ofstream(dir / "input.txt") << c.scriptText;
      for (std::string& a : args) {
        if (a == "INPUT") a = (dir / "input.txt").string();
      }
    }
    support::ProcessResult r = Headless(args);
    EXPECT_NE(r.exitCode, 0) << c.name;
    const std::string reason = r.LastErrorLine();
    EXPECT_THAT(reason, StartsWith("brumo: ")) << c.name << ": " << r.err;
    for (const std::string& part : c.reasonParts) EXPECT_THAT(reason, HasSubstr(part)) << c.name;
  }
}

// A player's terminal: warnings and errors only, unless asked for more.
TEST_F(BrumoExeTest, APlainRunPrintsOnlyWarningsAndErrors) {
  // Without a seed the run logs the one it picked, an informational line.
  const std::vector<std::string> run{"--level", "1", "--frames", "120"};
  support::ProcessResult plain = Headless(run);
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  EXPECT_THAT(plain.err, Not(HasSubstr("[info]"))) << plain.err;
  EXPECT_EQ(plain.out, "");
  std::vector<std::string> verbose = run;
  verbose.push_back("--verbose");
  support::ProcessResult chatty = Headless(verbose);
  ASSERT_EQ(chatty.exitCode, 0) << chatty.err;
  EXPECT_THAT(chatty.err, HasSubstr("[info]"));
}

}  // namespace
