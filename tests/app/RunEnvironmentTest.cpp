// Where a run keeps its data and how it reads its settings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "platform/device/DataDir.h"
#include "platform/device/Settings.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// The lookup is passed in as a function, so the real environment plays no part. The order is the
// option, BRUMO_DATA_DIR, XDG_DATA_HOME, then HOME.
TEST(DataDirTest, ResolvesByTheRules) {
  using Env = std::map<std::string, std::string>;
  struct Case {
    const char* option;
    Env env;
    const char* expected;
  };
  // The option and BRUMO_DATA_DIR are used as they stand, while the other two get a folder of the
  // game's own beneath them. A relative XDG_DATA_HOME is passed over in favour of HOME. With
  // nothing to go by, the result is an empty path, which Ensure refuses in the next test.
  const std::vector<Case> cases = {
      {"/opt/d", {{"BRUMO_DATA_DIR", "/e"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/opt/d"},
      {"", {{"BRUMO_DATA_DIR", "/e"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/e"},
      {"", {{"BRUMO_DATA_DIR", ""}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/brumo"},
      {"", {{"XDG_DATA_HOME", "relative"}, {"HOME", "/h"}}, "/h/.local/share/brumo"},
      {"", {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}}, "/h/.local/share/brumo"},
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    const Env env = c.env;
    // Returns null for an unknown name, as getenv does. The pointers lead into env, which
    // therefore has to outlive the call to Resolve.
    auto lookup = [&env](const char* name) -> const char* {
      auto it = env.find(name);
      return it == env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(DataDir::Resolve(c.option, lookup), std::filesystem::path(c.expected)) << c.option;
  }
}

TEST(DataDirTest, EnsureMakesParentsAndRefusesFiles) {
  support::TestGame game;  // its data directory is fresh and removed afterwards
  const std::filesystem::path nested = game.DataDir() / "a" / "b";
  std::string error;
  EXPECT_TRUE(DataDir::Ensure(nested, &error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  std::ofstream(game.DataDir() / "plain") << "x";
  // The path exists but is a file, which does not count as success, and the error has to name it.
  EXPECT_FALSE(DataDir::Ensure(game.DataDir() / "plain", &error));
  EXPECT_THAT(error, HasSubstr("plain"));
  EXPECT_FALSE(DataDir::Ensure({}, &error));
}

class SettingsTest : public support::GameTest {};

TEST_F(SettingsTest, ReadsTypedValuesAndFallsBackOnMissingOrWrongTypes) {
  std::optional<Settings> s = Settings::Parse(R"({
    "webServiceUrl": "https://127.0.0.1:0/", "retries": 3, "ratio": 0.25, "whole": 2.0, "on": true,
    "ads": {"appKey": "k-123", "fill": {"rate": 0.5}}, "dotted.key": "top", "list": [1, 2]
  })");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->GetString("webServiceUrl", "d"), "https://127.0.0.1:0/");
  EXPECT_EQ(s->GetInt("retries", 9), 3);
  // 2.0 loses nothing as an integer and is accepted, whereas 0.25 further down would lose its
  // fraction and yields the fallback 9.
  EXPECT_EQ(s->GetInt("whole", 9), 2);
  EXPECT_FLOAT_EQ(s->GetFloat("ratio", 9.0f), 0.25f);
  EXPECT_FLOAT_EQ(s->GetFloat("retries", 9.0f), 3.0f);
  EXPECT_TRUE(s->GetBool("on", false));
  EXPECT_EQ(s->GetString("ads.appKey"), "k-123");
  // Dots step through nested objects, here ads, then fill, then rate.
  EXPECT_FLOAT_EQ(s->GetFloat("ads.fill.rate"), 0.5f);
  // A key that itself contains a dot is still found, though no object named "dotted" exists.
  EXPECT_EQ(s->GetString("dotted.key"), "top");
  EXPECT_EQ(s->GetJson("list"), nlohmann::json::array({1, 2}));
  EXPECT_FALSE(s->Has("ads.missing"));
  EXPECT_TRUE(s->Has("ads.fill"));

  // Drops earlier log lines, so the warnings checked below can only come from the lookups that
  // follow.
  ClearCaptured();
  EXPECT_EQ(s->GetString("missing", "d"), "d");
  EXPECT_TRUE(Logged(LogLevel::Warning).empty()) << "a missing key is not worth a warning";
  EXPECT_EQ(s->GetInt("ratio", 9), 9);
  EXPECT_EQ(s->GetInt("webServiceUrl", 9), 9);
  EXPECT_EQ(s->GetString("retries", "d"), "d");
  EXPECT_FALSE(s->GetBool("retries", false));
  // The path runs into a string where it needs an object, so it ends in the fallback and not in a
  // failure.
  EXPECT_EQ(s->GetString("ads.appKey.deeper", "d"), "d");
  EXPECT_EQ(s->GetInt("ads", 9), 9);
  // A warning about a wrong type must not give away the value, since settings can hold keys. The
  // final check makes sure that this loop had lines to look at.
  for (const std::string& line : Logged(LogLevel::Warning)) {
    EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << line;
    EXPECT_EQ(line.find("k-123"), std::string::npos) << line;
  }
  EXPECT_FALSE(Logged(LogLevel::Warning).empty());
}

TEST_F(SettingsTest, ParseErrorsDoNotQuoteTheText) {
  std::string error;
  // The comma is missing right after the secret, the spot where a parser would tend to quote what
  // it last read.
  EXPECT_FALSE(Settings::Parse(R"({"salt": "s3cr3t" "x"})", &error));
  EXPECT_THAT(error, HasSubstr("JSON"));
  EXPECT_EQ(error.find("s3cr3t"), std::string::npos) << error;
  // Valid JSON, but settings need an object at the top, so this fails with a reason of its own.
  EXPECT_FALSE(Settings::Parse("42", &error));
  EXPECT_THAT(error, HasSubstr("object"));
}

TEST_F(SettingsTest, TheCommittedDefaultsAreSafePlaceholders) {
  std::string error;
  // Loads the real defaults from the assets folder, so an edit to that file can fail this test.
  std::optional<Settings> s = Settings::LoadFile(std::string(BRUMO_ASSETS_DIR) + "/settings/default.json", &error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->GetString("webServiceUrl", "unset"), "") << "no web service is reached from a plain checkout";
  EXPECT_EQ(s->GetString("packageId"), "com.example.brumo");
}

}  // namespace
}  // namespace engine
