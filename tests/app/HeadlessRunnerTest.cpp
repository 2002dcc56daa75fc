// The headless loop in-process: what a run sets up for the game, and what it leaves behind.
#include "app/HeadlessRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/RunOptions.h"
#include "platform/device/DataDir.h"
#include "platform/device/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/input/Input.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/support/TempDir.h"

namespace app {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// What the probe saw during the last run; the run's engine is gone when the test looks.
struct Seen {
  // Frame numbers in which the button went down, not those in which it was merely held.
  std::vector<std::uint64_t> jumpDownFrames;
  std::optional<int> level;
  std::string webServiceUrl;
  std::filesystem::path dataDir;
  // The count after this run has added itself, so 1 for the first run in a data directory.
  int storedRuns = 0;
  // Draws start at 0, so -1 means that no draw took place.
  int randomDraw = -1;
  bool heardQuit = false;
};
// The engine creates the probe inside the run and destroys it with the run, so results have to
// travel through globals. The fixture resets both before each test.
Seen g_seen;
// Zero means the probe never asks to quit.
std::uint64_t g_quitAtFrame = 0;

class Probe final : public engine::Component {
 public:
  void Start() override {
    // Everything is read through the same static access points that game code uses, so the tests
    // see what the run installed and not what they passed in.
    g_seen.level = RunOptions::Current().level;
    g_seen.webServiceUrl = engine::Settings::Current().GetString("webServiceUrl", "unset");
    g_seen.dataDir = engine::DataDir::Current();
    // A missing key reads as 0, so successive runs on one data directory store 1, 2 and so on.
    g_seen.storedRuns = engine::PlayerPrefs::GetInt("runs") + 1;
    engine::PlayerPrefs::SetInt("runs", g_seen.storedRuns);
    g_seen.randomDraw = engine::Random::Range(0, 1000000);
  }
  void Update() override {
    if (engine::Input::GetButtonDown("jump")) g_seen.jumpDownFrames.push_back(engine::Time::frameCount());
    if (g_quitAtFrame != 0 && engine::Time::frameCount() == g_quitAtFrame) engine::Application::Quit();
  }
  void OnApplicationQuit() override { g_seen.heardQuit = true; }
};

// Handed to the runner as its setup callback. It only registers the scene; the probe is created
// when the scene loads, by which time the run's engine is the current one.
void AddProbeScene(engine::Engine& e) {
  e.RegisterScene("Probe", [] { engine::Engine::Get().CreateGameObject("probe")->AddComponent<Probe>(); });
}

class HeadlessRunnerTest : public ::testing::Test {
 protected:
  // Starts from options that make a valid run of ten frames, so a test states only what it
  // changes. The data directory lies in the fixture's temporary folder, and runs within one test
  // share it.
  HeadlessRunnerTest() {
    g_seen = Seen{};
    g_quitAtFrame = 0;
    options.headless = true;
    options.scene = "Probe";
    options.frames = 10;
    options.dataDir = (dir / "data").string();
    options.settingsFile = std::string(BRUMO_ASSETS_DIR) + "/settings/default.json";
  }

  RunResult Run() { return HeadlessRunner::Run(options, AddProbeScene); }

  std::filesystem::path Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned.
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir / name;
  }

  support::TempDir dir;
  RunOptions options;
};

TEST_F(HeadlessRunnerTest, RunsTheAskedNumberOfFrames) {
  struct Case {
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::uint64_t expected;
  };
  // At 60 frames a second, 0.5 s gives 30 frames, and 1.0 / 60.0 must give exactly 1 in spite of
  // rounding. Zero frames is a valid run, and with neither value given the run lasts 600 frames,
  // or ten seconds.
  for (const Case& c : {Case{5, std::nullopt, 5}, Case{0, std::nullopt, 0}, Case{std::nullopt, 0.5, 30},
                        Case{std::nullopt, 1.0 / 60.0, 1}, Case{std::nullopt, std::nullopt, 600}}) {
    options.frames = c.frames;
    options.seconds = c.seconds;
    RunResult r = Run();
    EXPECT_EQ(r.exitCode, 0) << r.error;
    EXPECT_EQ(r.frames, c.expected);
  }
}

TEST_F(HeadlessRunnerTest, ApplicationQuitEndsTheRunCleanlyAtThatFrame) {
  g_quitAtFrame = 4;
  options.frames = 100;
  RunResult r = Run();
  EXPECT_EQ(r.exitCode, 0) << r.error;
  // The quit is asked for during frame 4, and that frame still counts; the other 96 never run.
  EXPECT_EQ(r.frames, 4u);
  EXPECT_TRUE(g_seen.heardQuit);
}

TEST_F(HeadlessRunnerTest, TheGameSeesTheRunsLevelSettingsAndDataDir) {
  options.level = 10;
  const std::filesystem::path settings = Write("deploy.json", R"({"webServiceUrl": "https://127.0.0.1:9/x"})");
  options.settingsFile = settings.string();
  RunResult r = Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  EXPECT_EQ(g_seen.level, 10);
  EXPECT_EQ(g_seen.webServiceUrl, "https://127.0.0.1:9/x");
  EXPECT_EQ(g_seen.dataDir, dir / "data");
}

TEST_F(HeadlessRunnerTest, MissingSettingKeysTakeDefaults) {
  options.settingsFile = Write("empty.json", "{}").string();
  RunResult r = Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  // The probe passes "unset" as its fallback, so seeing it shows that the key was absent and that
  // this alone is no error.
  EXPECT_EQ(g_seen.webServiceUrl, "unset");
}

TEST_F(HeadlessRunnerTest, SavedDataLastsAcrossRunsInTheDataDir) {
  ASSERT_EQ(Run().exitCode, 0);
  ASSERT_EQ(Run().exitCode, 0);
  EXPECT_EQ(g_seen.storedRuns, 2);
  // Opening the file afresh shows that the value reached the disk and did not merely survive in
  // memory between runs.
  auto store = engine::KeyValueStore::OpenFile(dir / "data" / "brumo.db");
  EXPECT_EQ(store->GetInt("runs"), 2);
}

TEST_F(HeadlessRunnerTest, TheInputScriptPressesButtonsInItsFrames) {
  // The lines are out of frame order on purpose: the frame number decides, not the position in the
  // file. The press held from 3 to 4 gives one down at 3, the tap gives one at 6, and the comment
  // line is skipped.
  options.inputFile = Write("input.txt", "# jump twice\n6 tap jump\n3 press jump\n4 release jump\n").string();
  RunResult r = Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  EXPECT_THAT(g_seen.jumpDownFrames, ElementsAre(3u, 6u));
}

TEST_F(HeadlessRunnerTest, TheSeedDecidesTheRandomSource) {
  options.seed = 5;
  ASSERT_EQ(Run().exitCode, 0);
  // Copied out because the next run overwrites it.
  const int first = g_seen.randomDraw;
  ASSERT_EQ(Run().exitCode, 0);
  EXPECT_EQ(g_seen.randomDraw, first);
  options.seed = 6;
  ASSERT_EQ(Run().exitCode, 0);
  EXPECT_NE(g_seen.randomDraw, first);
}

TEST_F(HeadlessRunnerTest, BadSetupIsAnErrorWithItsReason) {
  struct Case {
    const char* name;
    std::function<void(RunOptions&)> change;
    std::vector<std::string> reasonParts;
  };
  // Four ways for settings to be bad: text that breaks off, valid JSON that is not an object, a
  // number beyond the range of a double (about 1.8e308), and two strings with no comma between
  // them. Three of them carry a marker value, so that the loop below can tell if an error message
  // repeats it.
  const std::filesystem::path notJson = Write("broken.json", R"({"packageId": "com.secret.value",)");
  const std::filesystem::path array = Write("array.json", "[1, 2]");
  const std::filesystem::path overflow =
      Write("overflow.json", R"({"packageId": "com.secret.value", "standIns": {"ads": {"seed": 1e400}}})");
  const std::filesystem::path badInside = Write("bad.json", R"({"sdk": {"salt": "com.secret.value" "x"}})");
  // Each case spoils one option and lists what the reason must mention. In the last one the parent
  // of the data directory is an ordinary file, so the directory cannot be made.
  const std::vector<Case> cases = {
      {"settings not JSON", [&](RunOptions& o) { o.settingsFile = notJson.string(); }, {notJson.string(), "JSON"}},
      {"settings not an object", [&](RunOptions& o) { o.settingsFile = array.string(); }, {array.string()}},
      {"settings number too large", [&](RunOptions& o) { o.settingsFile = overflow.string(); },
       {overflow.string(), "'standIns.ads.seed'", "too large"}},
      {"settings broken inside a key", [&](RunOptions& o) { o.settingsFile = badInside.string(); },
       {badInside.string(), "'sdk.salt'"}},
      {"level that does not exist", [](RunOptions& o) { o.level = 9999; }, {"level 9999"}},
      {"screenshot in a missing folder", [](RunOptions& o) { o.screenshotFile = "/nonexistent/shots/a.png"; },
       {"/nonexistent/shots"}},
      {"settings missing", [](RunOptions& o) { o.settingsFile = "/nonexistent/settings.json"; }, {"/nonexistent/settings.json"}},
      {"unknown scene", [](RunOptions& o) { o.scene = "Nowhere"; }, {"'Nowhere'", "EngineDemo"}},
      {"assets missing", [](RunOptions& o) { o.assetsDir = "/nonexistent/assets"; }, {"/nonexistent/assets"}},
      {"data dir blocked", [&](RunOptions& o) { o.dataDir = Write("file", "x").string() + "/data"; }, {"data directory"}},
  };
  for (const Case& c : cases) {
    // Restored after the run, so one case's bad option does not hide the next one's error.
    RunOptions saved = options;
    c.change(options);
    RunResult r = Run();
    options = saved;
    EXPECT_NE(r.exitCode, 0) << c.name;
    for (const std::string& part : c.reasonParts) EXPECT_THAT(r.error, HasSubstr(part)) << c.name;
    EXPECT_EQ(r.error.find("com.secret.value"), std::string::npos) << "settings values never show";
    EXPECT_EQ(r.error.find("1e400"), std::string::npos) << "settings values never show";
    // This word comes from the JSON library's own messages, which can quote the text they stopped
    // at, so those must not be passed on as they are.
    EXPECT_EQ(r.error.find("unexpected"), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
  }
}

TEST_F(HeadlessRunnerTest, NothingOfTheRunStaysInstalled) {
  // A trace and a level are set so that there is something to take down; without them those two
  // checks would pass on a run that cleaned up nothing. Leftovers would leak into later tests, as
  // all runs share this process.
  options.traceFile = (dir / "t.jsonl").string();
  options.level = 1;
  ASSERT_EQ(Run().exitCode, 0);
  EXPECT_EQ(engine::Engine::Current(), nullptr);
  EXPECT_FALSE(engine::Trace::Enabled());
  EXPECT_TRUE(engine::PlayerPrefs::Store().Path().empty()) << "the file store is no longer in use";
  EXPECT_FALSE(RunOptions::Current().level);
  EXPECT_FALSE(engine::Settings::Current().Has("webServiceUrl"));
}

}  // namespace
}  // namespace app
