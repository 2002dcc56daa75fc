#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/device/Connectivity.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Settings.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestGame.h"

namespace {

using engine::Device;
using engine::DeviceInfo;

class DeviceTest : public support::GameTest {
 protected:
  std::vector<std::string> AllLog() const {
    std::vector<std::string> all;
    for (auto level : {engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error}) {
      for (const std::string& line : Logged(level)) all.push_back(line);
    }
    return all;
  }
};

TEST_F(DeviceTest, OnlyWebAndStoreAddressesAreOpened) {
  std::vector<std::string> opened;
  Device::SetHeadless(false);
  Device::SetUrlLauncher([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  struct Case {
    std::string url;
    bool opens;
  };
  const std::vector<Case> cases{
      {"https://example.com/policy.html", true},
      {"http://example.com/term-of-use.html", true},
      {"market://details?id=com.example.brumo", true},
      {"HTTPS://example.com/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"example.com/page", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--flag", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Device::OpenURL(c.url), c.opens) << c.url;
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/policy.html", "http://example.com/term-of-use.html",
                                              "market://details?id=com.example.brumo", "HTTPS://example.com/"}));
}

TEST_F(DeviceTest, HeadlessLogsTheAddressWithoutItsQueryAndOpensNothing) {
  int launches = 0;
  Device::SetUrlLauncher([&](const std::string&) { return ++launches > 0; });
  ASSERT_TRUE(Device::IsHeadless());  // the default until a window says otherwise
  EXPECT_FALSE(Device::OpenURL("https://example.com/page?playerId=SECRET57#x"));
  EXPECT_EQ(launches, 0);
  bool named = false;
  for (const std::string& line : AllLog()) {
    EXPECT_EQ(line.find("SECRET57"), std::string::npos) << line;
    named = named || line.find("https://example.com/page") != std::string::npos;
  }
  EXPECT_TRUE(named);
}

TEST_F(DeviceTest, AnAddressWithAUserAndPasswordIsLoggedWithoutThem) {
  const std::vector<std::string> urls{"https://ana:hunter2@example.com/page", "http://ana:hunter2@example.com",
                                      "https://ana:hunter2@example.com?x=1", "https://ana%40mail:hunter2@example.com:8080/p"};
  for (const std::string& url : urls) {
    ClearCaptured();
    Device::OpenURL(url);
    bool named = false;
    for (const std::string& line : AllLog()) {
      EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
      EXPECT_EQ(line.find("ana"), std::string::npos) << line;
      named = named || line.find("example.com") != std::string::npos;
    }
    EXPECT_TRUE(named) << url;
  }
}

TEST_F(DeviceTest, QuitEndsTheGameLoop) {
  EXPECT_FALSE(engine.QuitRequested());
  Device::Quit();
  EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(DeviceTest, ConnectivityIsASwitchThatListenersHear) {
  EXPECT_TRUE(engine::Connectivity::IsReachable());
  std::vector<engine::NetworkReachability> heard;
  const int id = engine::Connectivity::AddListener([&](engine::NetworkReachability r) { heard.push_back(r); });
  engine::Connectivity::SetReachable(false);
  engine::Connectivity::SetReachable(false);  // no change, no call
  engine::Connectivity::SetReachable(true);
  engine::Connectivity::RemoveListener(id);
  engine::Connectivity::SetReachable(false);
  EXPECT_EQ(heard, (std::vector<engine::NetworkReachability>{engine::NetworkReachability::NotReachable,
                                                             engine::NetworkReachability::ReachableViaLocalAreaNetwork}));
  engine::Connectivity::Reset();
  engine::Settings::SetCurrent(engine::Settings(nlohmann::json{{"device", {{"online", false}}}}));
  EXPECT_FALSE(engine::Connectivity::IsReachable());
}

TEST_F(DeviceTest, TheIdentifierIsRandomMadeOnceAndKept) {
  const std::string id = DeviceInfo::DeviceIdentifier();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(id[14], '4');
  EXPECT_EQ(engine::PlayerPrefs::GetString(DeviceInfo::kIdentifierKey), id);
  DeviceInfo::Reset();  // forgets the cache; the store still has it
  EXPECT_EQ(DeviceInfo::DeviceIdentifier(), id);
  engine::PlayerPrefs::DeleteAll();
  DeviceInfo::Reset();
  EXPECT_NE(DeviceInfo::DeviceIdentifier(), id);
}

TEST_F(DeviceTest, WritingTheIdentifierKeepsTheStoreFileToItsOwner) {
  support::TempDir dir;
  auto store = engine::KeyValueStore::OpenFile(dir / "brumo.db");
  store->SetInt("opened", 1);
  namespace fs = std::filesystem;
  fs::permissions(dir / "brumo.db", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  engine::KeyValueStore& harness = engine::PlayerPrefs::Store();
  engine::PlayerPrefs::Use(store.get());
  DeviceInfo::Reset();
  const std::string id = DeviceInfo::DeviceIdentifier();
  engine::PlayerPrefs::Use(&harness);
  EXPECT_EQ(store->GetString(DeviceInfo::kIdentifierKey), id);
  for (const char* suffix : {"", "-wal"}) {
    fs::path file = dir / "brumo.db";
    file += suffix;
    if (!fs::exists(file)) continue;
    EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none) << file;
  }
}

TEST_F(DeviceTest, FactsAreReadFromTheSystemAndFromTheSettings) {
  const engine::DeviceFacts facts = DeviceInfo::Facts();
  EXPECT_FALSE(facts.model.empty());
  EXPECT_FALSE(facts.name.empty());
  EXPECT_FALSE(facts.operatingSystem.empty());
  EXPECT_GE(facts.processorCount, 1);
  EXPECT_GT(facts.systemMemoryMB, 0);
  EXPECT_FALSE(facts.systemLanguage.empty());
  EXPECT_EQ(DeviceInfo::Platform(), engine::RuntimePlatform::Other);
  EXPECT_EQ(DeviceInfo::PackageId(), "com.example.brumo");
  engine::Settings::SetCurrent(engine::Settings(nlohmann::json{{"packageId", "org.test.game"}, {"version", "2.3.4"}}));
  EXPECT_EQ(DeviceInfo::PackageId(), "org.test.game");
  EXPECT_EQ(DeviceInfo::Version(), "2.3.4");
  DeviceInfo::Override({"Phone X", "Sam's phone", "id-1", "Android OS 13", 8, 6000, "French"});
  EXPECT_EQ(DeviceInfo::Facts().systemLanguage, "French");
  EXPECT_EQ(DeviceInfo::DeviceIdentifier(), "id-1");
}

TEST(DeviceLanguage, LocaleTextsBecomeEnglishLanguageNames) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"en_US.UTF-8", "English"}, {"fr_FR.UTF-8", "French"}, {"pt-BR", "Portuguese"}, {"de", "German"},
      {"zh_CN.utf8", "Chinese"},  {"vi_VN", "Vietnamese"},   {"nb_NO", "Norwegian"},  {"sr_RS@latin", "SerboCroatian"},
      {"C", "Unknown"},           {"POSIX", "Unknown"},      {"", "Unknown"},         {"xx_YY", "Unknown"},
  };
  for (const auto& [locale, name] : cases) EXPECT_EQ(DeviceInfo::LanguageName(locale), name) << locale;
}

}  // namespace
