/*
 * Exercises loading by path below an asset root: templates, text, JSON, settings objects and layer
 * names. The tests write small files through the fixture's assets, then check the returned value
 * together with the log, since a failed load gives an empty result and a message instead of an
 * exception. Templates are cached and layer names are global, so the order of writing, loading,
 * unloading and resetting matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/data/DataFixtures.h"

namespace datatest {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;

// No component base is involved: Fields ties each member to its key in the file, and a member
// whose key is absent keeps its initialiser.
struct GameSettings {
  int lives = 3;
  std::string server = "none";
  std::vector<float> speeds;
  void Fields(FieldVisitor& f) {
    f("lives", lives);
    f("server", server);
    f("speeds", speeds);
  }
};

TEST_F(DataTest, MissingResourcesAreAnErrorAndAnEmptyResult) {
  EXPECT_EQ(Resources::LoadTemplate("Prefabs/Nope"), nullptr);
  EXPECT_FALSE(Resources::LoadText("Mission").has_value());
  EXPECT_FALSE(Resources::LoadJson("Tables/Nope").has_value());
  EXPECT_FALSE(Resources::Exists("Prefabs/Nope"));
  EXPECT_TRUE(log.Has("template 'Prefabs/Nope' not found")) << log.All();
  EXPECT_TRUE(log.Has("resource 'Mission' not found")) << log.All();
  EXPECT_EQ(log.Errors().size(), 3u) << log.All();  // Exists stays quiet
}

class DataUnsafePathTest : public DataTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DataUnsafePathTest, IsRefusedEverywhere) {
  assets.Write("Inside.json", R"({"name": "Inside"})");
  const std::string path = GetParam();
  EXPECT_EQ(Resources::LoadTemplate(path), nullptr);
  EXPECT_FALSE(Resources::LoadText(path).has_value());
  EXPECT_FALSE(Resources::LoadJson(path).has_value());
  EXPECT_FALSE(Resources::Exists(path));
  EXPECT_EQ(Resources::LoadSettings<GameSettings>(path), nullptr);
  // Five calls, five errors: Exists and LoadSettings log no error for a file that is merely
  // missing, but they do for a refused path.
  EXPECT_EQ(log.Errors().size(), 5u) << log.All();
  // Without this loop a plain "not found" error would pass for a refusal.
  for (const std::string& e : log.Errors()) EXPECT_NE(e.find("refused"), std::string::npos) << e;
}

// "Prefabs/../../Inside" goes one folder down and two up, so it ends above the root although it
// starts with an ordinary folder name.
INSTANTIATE_TEST_SUITE_P(Paths, DataUnsafePathTest,
                         ::testing::Values("../Inside", "Prefabs/../../Inside", "..", "/etc/passwd", "Prefabs\\Inside",
                                           "", "Pre\nfabs"));

TEST_F(DataTest, TextAndJsonTryTheirExtensionsInOrder) {
  assets.Write("Mission.txt", "plain");
  assets.Write("Notes", "exact");
  // Both Rank files exist, so the JSON text returned below shows that .json is tried before .txt.
  assets.Write("Tables/Rank.json", R"({"top": [1, 2]})");
  assets.Write("Tables/Rank.txt", "not this");
  EXPECT_EQ(Resources::LoadText("Mission"), "plain");
  EXPECT_EQ(Resources::LoadText("Notes"), "exact");
  EXPECT_EQ(Resources::LoadText("Tables/Rank"), R"({"top": [1, 2]})");
  EXPECT_EQ(Resources::LoadJson("Tables/Rank"), json::parse(R"({"top": [1, 2]})"));
  EXPECT_TRUE(Resources::Exists("Notes"));
  EXPECT_EQ(log.Errors().size(), 0u) << log.All();
}

TEST_F(DataTest, ParseErrorNamesFileAndLine) {
  assets.Write("Tables/Broken.json", "{\n  \"a\": 1,\n  \"b\": [1, 2,\n}\n");
  EXPECT_FALSE(Resources::LoadJson("Tables/Broken").has_value());
  EXPECT_TRUE(log.Has("Tables/Broken.json:4: ")) << log.All();
}

TEST_F(DataTest, CachedUntilUnloaded) {
  assets.Write("Prefabs/Box.json", R"({"name": "Box"})");
  std::shared_ptr<const Template> first = Resources::LoadTemplate("Prefabs/Box");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->file, "Prefabs/Box.json");
  // The file changes on disk, yet the next load returns the same pointer: the cache doesn't look
  // at the file again.
  assets.Write("Prefabs/Box.json", R"({"name": "Crate"})");
  EXPECT_EQ(Resources::LoadTemplate("Prefabs/Box"), first);
  // Drops the cache entry even though first still holds the template; the shared pointer keeps the
  // old one alive for its holder.
  Resources::UnloadUnusedAssets();
  std::shared_ptr<const Template> second = Resources::LoadTemplate("Prefabs/Box");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->root["name"], "Crate");
  EXPECT_EQ(first->root["name"], "Box");  // holders keep what they loaded
}

TEST_F(DataTest, SettingsAssetsFillAPlainObject) {
  assets.Write("GameSettings.json", R"({"lives": 5, "speeds": [1, 2.5], "colour": 1})");
  std::shared_ptr<GameSettings> s = Resources::LoadSettings<GameSettings>("GameSettings");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->lives, 5);
  EXPECT_EQ(s->server, "none");
  EXPECT_THAT(s->speeds, ElementsAre(1.0f, 2.5f));
  // An unknown key is reported but doesn't cost the rest of the settings.
  EXPECT_TRUE(log.Has("GameSettings.json: GameSettings: unknown field 'colour'")) << log.All();

  // Empties the log so that the counts below belong to the missing file alone.
  log.Clear();
  EXPECT_EQ(Resources::LoadSettings<GameSettings>("OtherSettings"), nullptr);
  EXPECT_EQ(log.Errors().size(), 0u) << log.All();  // missing settings are normal
  EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST_F(DataTest, LayersHaveBuiltInNamesAndTakeTheGamesNames) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  // An unknown name gives -1, while a number beyond the 32 bits of a mask, such as 40, gives an
  // empty name.
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(LayerMask::LayerToName(4), "Water");
  EXPECT_EQ(LayerMask::LayerToName(40), "");

  assets.Write("settings/layers.json", R"({"8": "Player", "9": "Ground", "2": "Taken", "x": "Bad"})");
  Resources::SetRoot(assets.Dir());  // a new root reads its layer names at the next lookup
  EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
  // Unknown names add no bit: 256 | 512 = 768.
  EXPECT_EQ(LayerMask::GetMask({"Player", "Ground", "Unknown"}), (1 << 8) | (1 << 9));
  EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
  EXPECT_TRUE(log.Has("settings/layers.json: layer 2 can't be named")) << log.All();
  EXPECT_TRUE(log.Has("settings/layers.json: bad layer entry 'x'")) << log.All();

  Layers::SetName(12, "Enemy");
  // Built-in names hold against code as well as against the file: layer 0 stays Default.
  Layers::SetName(0, "Mine");
  EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 12);
  EXPECT_EQ(LayerMask::LayerToName(0), "Default");
  EXPECT_EQ(LayerMask(LayerMask::GetMask({"Enemy"})).Contains(12), true);

  // Names work in scene data too.
  GameObject* go = BuildOne(R"({"layer": "Player", "components": [{"type": "DataTestKinds", "mask": "Enemy"}]})");
  EXPECT_EQ(go->layer, 8);
  EXPECT_EQ(go->GetComponent<Kinds>()->mask.value, 1 << 12);
  // The names were changed through static calls and not through the fixture, so they are reset
  // here before another test looks them up.
  Layers::Reset();
}

}  // namespace
}  // namespace datatest
