// Reading the deployment settings: every error names the file and the key, never a value.
#include "platform/device/Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(SettingsFileTest, ErrorsNameTheFileAndTheKeyButNotTheValue) {
  struct Case {
    const char* name;
    const char* text;
    const char* key;  // empty when no key can be named
  };
  const std::vector<Case> cases = {
      {"number too large", R"({"sdk": {"salt": 1e400}})", "'sdk.salt'"},
      {"negative number too large", R"({"a": 1, "b": -9e999})", "'b'"},
      {"number too large in a list", R"({"ads": {"units": [1, 2, 7e400]}})", "'ads.units[2]'"},
      {"missing comma", R"({"sdk": {"salt": "s3cr3t" "more"}})", "'sdk.salt'"},
      {"cut off", R"({"webServiceUrl": "https://s3cr3t)", "'webServiceUrl'"},
      {"not JSON at all", "s3cr3t", ""},
  };
  support::TempDir dir;
  for (const Case& c : cases) {
    const std::filesystem::path file = dir / "settings.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
    std::string error;
    EXPECT_FALSE(Settings::LoadFile(file, &error)) << c.name;
    EXPECT_THAT(error, HasSubstr(file.string())) << c.name;
    if (*c.key) {
      EXPECT_THAT(error, HasSubstr(c.key)) << c.name << ": " << error;
    }
    for (const char* value : {"s3cr3t", "1e400", "9e999", "7e400"}) EXPECT_THAT(error, Not(HasSubstr(value))) << c.name;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

TEST(SettingsFileTest, AGoodFileReadsItsNestedKeys) {
  support::TempDir dir;
  const std::filesystem::path file = dir / "settings.json";
  std::ofstream(file) << R"({"sdk": {"salt": "x", "retries": 3, "big": 1e300}})";
  std::string error;
  std::optional<Settings> settings = Settings::LoadFile(file, &error);
  ASSERT_TRUE(settings) << error;
  EXPECT_EQ(settings->GetString("sdk.salt"), "x");
  EXPECT_EQ(settings->GetInt("sdk.retries"), 3);
  EXPECT_EQ(settings->GetInt("sdk.big", -1), -1);  // no int holds it
}

}  // namespace
}  // namespace engine
