// A saved game written by one run is read back by the next one with the same data directory:
// twice in this process through the headless runner, and once over two runs of the executable.
#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/RunOptions.h"
#include "core/DateTime.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "economy/ItemInfo.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/support/Subprocess.h"
#include "tests/support/TempDir.h"

using ::testing::HasSubstr;

namespace {

// What the second run found; the run's engine is gone when the test looks.
struct Found {
  int coins = -1;
  int stars = -1;
  int unlocked = -1;
  float musicVolume = -1.0f;
  int vip = -1;
  int startFirst = -1;
  int price = -1;
  std::string firstOpen;
};
int g_run = 0;
Found g_found;
std::string g_firstOpenOfRunOne;

// Plays the player's part: the first run earns, the second one reads.
class SaveProbe final : public engine::Component {
 public:
  void Start() override {
    GameDataController* controller = GameDataController::Instance.Get();
    ASSERT_NE(controller, nullptr);
    if (g_run == 1) {
      GameData::SetCoin(250);
      GameData::SetLevelStars(1, 3);
      GameData::SetLevelStars(2, 2);
      GameData::UnlockLevel(12, "");
      GameData::SaveSound(0.2f, 0.7f);
      controller->SetPlayerVIP(1);
      controller->CheckTwoDay();
      g_firstOpenOfRunOne = engine::PlayerPrefs::GetString("first_open_time");
      return;
    }
    g_found.coins = GameData::GetCoin();
    g_found.stars = GameData::TotalStarCurrent();
    g_found.unlocked = GameData::GetLevelUnlock("");
    g_found.musicVolume = GameData::GetSound(true);
    g_found.vip = controller->GetPlayerVIP();
    g_found.startFirst = controller->GetPlayerStartFirst();
    g_found.price = GameData::coinBuyRevive;
    g_found.firstOpen = engine::PlayerPrefs::GetString("first_open_time");
  }
};

void AddProgressScene(engine::Engine& e) {
  e.RegisterScene("Progress", [] {
    engine::GameObject* go = engine::Engine::Get().CreateGameObject("GameDataController");
    auto* controller = go->AddComponent<GameDataController>();
    auto* items = go->AddComponent<ItemInfo>();
    items->revive = {0, 50, 5};
    controller->item = items;
    engine::Engine::Get().CreateGameObject("probe")->AddComponent<SaveProbe>();
  });
}

class SavedGameAcrossRunsTest : public ::testing::Test {
 protected:
  SavedGameAcrossRunsTest() {
    g_run = 0;
    g_found = Found{};
    g_firstOpenOfRunOne.clear();
  }
  std::filesystem::path DataDir() const { return dir / "data"; }
  static std::string Settings() { return std::string(BRUMO_ASSETS_DIR) + "/settings/default.json"; }

  support::TempDir dir;
};

TEST_F(SavedGameAcrossRunsTest, TheNextRunInThisProcessReadsTheProgress) {
  app::RunOptions options;
  options.headless = true;
  options.scene = "Progress";
  options.frames = 3;
  options.dataDir = DataDir().string();
  options.settingsFile = Settings();
  for (g_run = 1; g_run <= 2; ++g_run) {
    const app::RunResult result = app::HeadlessRunner::Run(options, AddProgressScene);
    ASSERT_EQ(result.exitCode, 0) << result.error;
    GameData::ResetStatics();  // a new process starts with fresh run state
  }
  EXPECT_EQ(g_found.coins, 250);
  EXPECT_EQ(g_found.stars, 5);
  EXPECT_EQ(g_found.unlocked, 12);
  EXPECT_EQ(g_found.musicVolume, 0.2f);
  EXPECT_EQ(g_found.vip, 1);
  EXPECT_EQ(g_found.startFirst, 1);
  EXPECT_EQ(g_found.price, 100);  // priced at the first frame from the stored level: 50 + 10 * 5
  ASSERT_FALSE(g_firstOpenOfRunOne.empty());
  EXPECT_EQ(g_found.firstOpen, g_firstOpenOfRunOne);
}

TEST_F(SavedGameAcrossRunsTest, TheNextRunOfTheExecutableReadsWhatTheFirstStored) {
  // A data folder of its own with one scene: the saved-progress controller and its item table.
  const std::filesystem::path assets = dir / "assets";
  std::filesystem::create_directories(assets / "Scenes");
  std::ofstream(assets / "Scenes" / "Progress.json") << R"({"objects": [{
    "name": "GameDataController",
    "components": [
      {"type": "GameDataController", "item": {"ref": "GameDataController", "component": "ItemInfo"}},
      {"type": "ItemInfo", "revive": {"coin": 50, "indexIncreased": 5}}
    ]}]})";
  const auto run = [&] {
    return support::RunProcess(BRUMO_EXE, {"--headless", "--verbose", "--frames", "5", "--scene", "Progress", "--assets",
                                           assets.string(), "--data-dir", DataDir().string(), "--settings",
                                           Settings()});
  };
  const std::filesystem::path db = DataDir() / "brumo.db";

  const support::ProcessResult first = run();
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_THAT(first.err, HasSubstr(" item.revive.coin 50"));  // the scene's table reached the controller
  std::string firstOpen;
  {
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenFile(db);
    firstOpen = store->GetString("first_open_time");
    EXPECT_EQ(store->GetInt("check_date_time"), 1);
    const std::optional<DateTime> stamped = DateTime::FromBinaryText(firstOpen);
    ASSERT_TRUE(stamped) << firstOpen;
    EXPECT_EQ(stamped->Kind(), DateTimeKind::Local);
    EXPECT_EQ(firstOpen.front(), '-');  // a local date: bit 63 set
    // An old locale text the first run did not see: a second migration would convert it.
    store->SetString("time_win", "3/1/2026 9:07:03 AM");
    store->SetInt("Coins", 120);
  }

  const support::ProcessResult second = run();
  ASSERT_EQ(second.exitCode, 0) << second.err;
  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenFile(db);
  EXPECT_EQ(store->GetString("first_open_time"), firstOpen);  // read, not stamped again
  EXPECT_EQ(store->GetString("time_win"), "3/1/2026 9:07:03 AM");  // the migration ran once
  EXPECT_EQ(store->GetInt("Coins"), 120);
}

}  // namespace
