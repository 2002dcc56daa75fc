// The deployment settings of the outside services: placeholders from the repository's file, real
// values from a deployment file, and no secret in any log line.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/device/Settings.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/AppPlatform.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/ServiceSettings.h"
#include "tests/platform/sdk/SdkTestSupport.h"

namespace {

using sdk::ServiceSettings;

class ServiceSettingsTest : public support::SdkTest {};

TEST_F(ServiceSettingsTest, TheRepositoryFileHoldsOnlyPlaceholders) {
  std::string error;
  // Loads the repository's own settings file, so a real key put into it fails the placeholder
  // check below.
  std::optional<engine::Settings> settings = engine::Settings::LoadFile(std::string(BRUMO_ASSETS_DIR) + "/settings/default.json", &error);
  ASSERT_TRUE(settings) << error;
  const ServiceSettings s = ServiceSettings::From(*settings);
  for (const std::string* secret : {&s.attributionDevKey, &s.adsAppKey, &s.salt}) EXPECT_EQ(*secret, "PLACEHOLDER");
  EXPECT_EQ(s.secondMediationSdkKey, "");
  EXPECT_EQ(s.bannerPosition, sdk::BannerPosition::Bottom);
  EXPECT_EQ(s.packageId, "com.example.brumo");
  EXPECT_NE(s.policyUrl.find("/policy.html"), std::string::npos);
  EXPECT_NE(s.termOfUseUrl.find("/term-of-use.html"), std::string::npos);
  // Every stand-in reads its behaviour from the same file without complaint.
  engine::Settings::SetCurrent(std::move(*settings));
  // Drops earlier lines, so a warning found below can only come from reading the two behaviours.
  ClearCaptured();
  sdk::AdBehaviour::FromSettings();
  sdk::AttributionBehaviour::FromSettings();
  EXPECT_TRUE(Logged(engine::LogLevel::Warning).empty());
}

TEST_F(ServiceSettingsTest, ADeploymentFileGivesTheRealValuesAndNoneOfThemIsLogged) {
  const std::filesystem::path file = DataDir() / "deployment.json";
  // The links section leaves out the terms of use, which covers a key missing from a section that
  // is otherwise present.
  std::ofstream(file) << R"({
    "webServiceUrl": "https://services.example.org",
    "packageId": "org.example.game", "version": "3.1.0",
    "links": {"policy": "https://www.example.org/policy.html"},
    "sdk": {"attributionDevKey": "aTkZzWwQrPsVeE93vofnw", "adsAppKey": "1a2b3c4d5", "bannerPosition": "top",
            "secondMediationSdkKey": "second-key-SECRET"},
    "salt": "SaLt8chr"
  })";
  std::optional<engine::Settings> settings = engine::Settings::LoadFile(file);
  ASSERT_TRUE(settings);
  // Taken before the settings are moved into place below; from then on the test relies on `s`
  // alone.
  const ServiceSettings s = ServiceSettings::From(*settings);
  EXPECT_EQ(s.webServiceUrl, "https://services.example.org");
  EXPECT_EQ(s.version, "3.1.0");
  EXPECT_EQ(s.attributionDevKey, "aTkZzWwQrPsVeE93vofnw");
  EXPECT_EQ(s.bannerPosition, sdk::BannerPosition::Top);
  EXPECT_EQ(s.termOfUseUrl, "") << "a key the deployment leaves out reads empty";

  // The summary may say that a key is set, as in "sdk.adsAppKey=set", but must not show its value.
  ServiceSettings::LogSummary(*settings);
  engine::Settings::SetCurrent(std::move(*settings));
  // Starting both services with the real keys gives their code the chance to log them; the 60
  // frames stepped below let delayed work do so too.
  sdk::AdMediation::Init(s.adsAppKey, sdk::AdUnit::Interstitial);
  sdk::Attribution::SetIsDebug(true);
  sdk::Attribution::InitSDK(s.attributionDevKey, s.storeAppId, std::nullopt);
  Seconds(1.0);
  // Proves that the summary was really captured. Without it an empty log would pass the secrecy
  // check.
  bool summarised = false;
  for (const std::string& line : AllLog()) {
    summarised = summarised || line.find("sdk.adsAppKey=set") != std::string::npos;
  }
  EXPECT_TRUE(summarised);
  // Each secret must be non-empty for this to work: searching for empty text succeeds at position
  // 0 of every line.
  for (const std::string& secret : {s.attributionDevKey, s.adsAppKey, s.secondMediationSdkKey, s.salt}) ExpectNotLogged(secret);
}

TEST_F(ServiceSettingsTest, WithoutAnySettingsEveryValueHasItsDefault) {
  const ServiceSettings s = ServiceSettings::From(engine::Settings{});
  EXPECT_EQ(s.webServiceUrl, "");
  EXPECT_EQ(s.packageId, "com.example.brumo");
  EXPECT_EQ(s.bannerPosition, sdk::BannerPosition::Bottom);
  const sdk::AdBehaviour ads = sdk::AdBehaviour::FromSettings();
  EXPECT_DOUBLE_EQ(ads.interstitial.fill, 1.0);
  EXPECT_GT(ads.adSeconds, 0.0);
  // An unknown word, text in place of a number, and a fill of 7: each must read as its default
  // (bottom, 2.0 and 1.0), and the fallback must leave a warning.
  const engine::Settings wrong(nlohmann::json{{"sdk", {{"bannerPosition", "middle"}}},
                                              {"standIns", {{"ads", {{"adSeconds", "long"}, {"interstitial", {{"fill", 7}}}}}}}});
  EXPECT_EQ(ServiceSettings::From(wrong).bannerPosition, sdk::BannerPosition::Bottom);
  engine::Settings::SetCurrent(wrong);
  const sdk::AdBehaviour fixed = sdk::AdBehaviour::FromSettings();
  EXPECT_DOUBLE_EQ(fixed.adSeconds, 2.0);
  EXPECT_DOUBLE_EQ(fixed.interstitial.fill, 1.0);
  EXPECT_FALSE(Logged(engine::LogLevel::Warning).empty());
}

// Values that no counter or seed can hold take their defaults instead of wrapping around.
TEST_F(ServiceSettingsTest, OutOfRangeStandInNumbersTakeTheirDefaults) {
  struct Case {
    const char* name;
    nlohmann::json ads;
  };
  // Counts of 1e300 and 3e9 exceed a 32-bit int, 1.5 is not whole, and 1e20 is far above the
  // largest 32-bit seed, 4294967295. Each row spoils only the fields it names.
  const std::vector<Case> cases = {
      {"huge failure count", {{"interstitial", {{"loadFailures", 1e300}, {"showFailures", 3e9}}}}},
      {"negative failure count", {{"rewarded", {{"loadFailures", -2}}}}},
      {"fractional failure count", {{"banner", {{"showFailures", 1.5}}}}},
      {"seed past 32 bits", {{"seed", 1e20}}},
      {"negative seed", {{"seed", -1}}},
      {"endless ad", {{"adSeconds", 1e308}}},
      {"negative latency", {{"interstitial", {{"loadLatencySeconds", -4}}}}},
  };
  // Read before the loop installs any settings, as the reference for each case.
  const sdk::AdBehaviour defaults = sdk::AdBehaviour::FromSettings();
  for (const Case& c : cases) {
    engine::Settings::SetCurrent(engine::Settings(nlohmann::json{{"standIns", {{"ads", c.ads}}}}));
    ClearCaptured();
    const sdk::AdBehaviour b = sdk::AdBehaviour::FromSettings();
    // Checks all three units although a row spoils only one, so a bad value cannot affect its
    // neighbours either. All three are expected to share the interstitial's default latency.
    for (const auto* unit : {&b.interstitial, &b.rewarded, &b.banner}) {
      EXPECT_EQ(unit->loadFailures, 0) << c.name;
      EXPECT_EQ(unit->showFailures, 0) << c.name;
      EXPECT_DOUBLE_EQ(unit->loadLatencySeconds, defaults.interstitial.loadLatencySeconds) << c.name;
    }
    EXPECT_EQ(b.seed, defaults.seed) << c.name;
    EXPECT_DOUBLE_EQ(b.adSeconds, defaults.adSeconds) << c.name;
    EXPECT_FALSE(Logged(engine::LogLevel::Warning).empty()) << c.name;
  }
  // The accepted side of the limit: 4294967295 is the largest 32-bit seed and must arrive exactly,
  // although it is written as a floating-point number. An ordinary count of 2 is kept as well.
  engine::Settings::SetCurrent(engine::Settings(
      nlohmann::json{{"standIns", {{"ads", {{"seed", 4294967295.0}, {"interstitial", {{"loadFailures", 2}}}}}}}}));
  const sdk::AdBehaviour edge = sdk::AdBehaviour::FromSettings();
  EXPECT_EQ(edge.seed, 4294967295u);
  EXPECT_EQ(edge.interstitial.loadFailures, 2);
}

// The stand-in's dependency status is a settings value: a wrong one is reported by key only.
TEST_F(ServiceSettingsTest, AnUnknownDependencyStatusIsNotLogged) {
  engine::Settings::SetCurrent(
      engine::Settings(nlohmann::json{{"standIns", {{"platform", {{"dependencies", "s3cr3t-status"}}}}}}));
  ClearCaptured();
  const sdk::PlatformBehaviour b = sdk::PlatformBehaviour::FromSettings();
  EXPECT_EQ(b.dependencies, sdk::DependencyStatus::Available);
  EXPECT_FALSE(Logged(engine::LogLevel::Warning).empty());
  // Searches for just the beginning of the configured text, so a line that shows it cut short is
  // caught too.
  ExpectNotLogged("s3cr3t");
}

}  // namespace
