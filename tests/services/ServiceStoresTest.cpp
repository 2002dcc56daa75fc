// The services' stores: keys, defaults on a fresh install, the reads that write, dates in the
// numeric date text, the player-id cache, and the tokens and ids kept out of logs and readable by
// the owner alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/DateTime.h"
#include "platform/device/DeviceClock.h"
#include "platform/device/TrustedClock.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerPrefs.h"
#include "services/SDKLogsPrefs.h"
#include "services/SDKPlayerPrefs.h"
#include "services/ZelvorPlayerPrefs.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using engine::PlayerPrefs;
using TarvexSDK::Core::SDKLogsPrefs;
using TarvexSDK::Core::SDKPlayerPrefs;
using TarvexSDK::Core::ZelvorPlayerPrefs;
using Z = ZelvorPlayerPrefs;

using Answer = std::variant<int, bool, std::string, std::optional<std::string>>;

class ServiceStoresTest : public support::ServicesTest {};

TEST_F(ServiceStoresTest, AFreshInstallReadsTheDefaultsAndOnlyTheFlagReadsOfTheLogsStoreWrite) {
  struct Case {
    std::string key;
    std::function<Answer()> read;
    Answer expected;
    std::optional<int> storedAfterRead;  // none: the read leaves the key absent
  };
  const std::vector<Case> cases{
      {"first_run", [] { return Answer{SDKLogsPrefs::firstOpen()}; }, true, 1},
      {"inter_in_game", [] { return Answer{SDKLogsPrefs::isInterInGame()}; }, false, 0},
      {"session_id", [] { return Answer{SDKLogsPrefs::SessionID()}; }, -1, std::nullopt},
      {"engage_day", [] { return Answer{SDKLogsPrefs::EngageDay()}; }, -1, std::nullopt},
      {"day_from_install", [] { return Answer{SDKLogsPrefs::DayFromInstall()}; }, -1, std::nullopt},
      {"zelvor_player_id", [] { return Answer{Z::PlayerId()}; }, -1, std::nullopt},
      {"zelvor_player_name", [] { return Answer{Z::PlayerName()}; }, std::optional<std::string>{}, std::nullopt},
      {"zelvor_device_id", [] { return Answer{Z::DeviceId()}; }, std::string(), std::nullopt},
      {"zelvor_advertising_id", [] { return Answer{Z::AdvertisingId()}; }, std::optional<std::string>{}, std::nullopt},
      {"login_token", [] { return Answer{Z::LoginToken()}; }, std::string(), std::nullopt},
      {"zelvor_fb_logged_in", [] { return Answer{Z::FacebookLoggedIn()}; }, false, std::nullopt},
      {"zelvor_avatar_url", [] { return Answer{Z::AvatarUrl()}; }, std::string(), std::nullopt},
      {"zelvor_fcm_token", [] { return Answer{Z::FcmToken()}; }, std::string(), std::nullopt},
      {"from_campaign_source", [] { return Answer{Z::CampaignSource()}; }, std::string("Default"), std::nullopt},
      {"from_network_source", [] { return Answer{Z::NetworkSource()}; }, std::string("Default"), std::nullopt},
      {"zelvor_referral_dynamic_link", [] { return Answer{Z::ReferralDynamicLink()}; }, std::string(), std::nullopt},
      {"zelvor_referral_event_configured", [] { return Answer{Z::ReferralEventConfigured()}; }, false, std::nullopt},
      {"zelvor_referral_reported", [] { return Answer{Z::ReferralReported()}; }, false, std::nullopt},
      {"zelvor_fcm_token_reported", [] { return Answer{Z::FcmTokenReported()}; }, false, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.read(), c.expected) << c.key;
    if (c.storedAfterRead) {
      EXPECT_EQ(PlayerPrefs::GetInt(c.key, -7), *c.storedAfterRead) << c.key;
      EXPECT_EQ(c.read(), c.expected) << c.key << ", second read";
    } else {
      EXPECT_FALSE(PlayerPrefs::HasKey(c.key)) << c.key;
    }
  }
  EXPECT_EQ(Z::FirstOpen(), DateTime{}) << "the smallest date: never opened";
  EXPECT_EQ(Z::AppsFlyerId(), "default");
}

TEST_F(ServiceStoresTest, SettersWriteTheirKeysAndReadBack) {
  struct Case {
    std::string key;
    std::function<void()> write;
    std::function<Answer()> read;
    Answer expected;
    std::variant<int, std::string> stored;
  };
  const std::vector<Case> cases{
      {"first_run", [] { SDKLogsPrefs::firstOpen(false); }, [] { return Answer{SDKLogsPrefs::firstOpen()}; }, false, 0},
      {"inter_in_game", [] { SDKLogsPrefs::isInterInGame(true); }, [] { return Answer{SDKLogsPrefs::isInterInGame()}; }, true, 1},
      {"session_id", [] { SDKLogsPrefs::SessionID(4); }, [] { return Answer{SDKLogsPrefs::SessionID()}; }, 4, 4},
      {"engage_day", [] { SDKLogsPrefs::EngageDay(2); }, [] { return Answer{SDKLogsPrefs::EngageDay()}; }, 2, 2},
      {"day_from_install", [] { SDKLogsPrefs::DayFromInstall(9); }, [] { return Answer{SDKLogsPrefs::DayFromInstall()}; }, 9, 9},
      {"zelvor_player_name", [] { Z::PlayerName("Player57"); }, [] { return Answer{Z::PlayerName()}; },
       std::optional<std::string>("Player57"), std::string("Player57")},
      {"zelvor_player_name", [] { Z::PlayerName(""); }, [] { return Answer{Z::PlayerName()}; },
       std::optional<std::string>(""), std::string("")},
      {"zelvor_fb_logged_in", [] { Z::FacebookLoggedIn(true); }, [] { return Answer{Z::FacebookLoggedIn()}; }, true, 1},
      {"zelvor_avatar_url", [] { Z::AvatarUrl("https://a/b.png"); }, [] { return Answer{Z::AvatarUrl()}; },
       std::string("https://a/b.png"), std::string("https://a/b.png")},
      {"from_campaign_source", [] { Z::CampaignSource("c42"); }, [] { return Answer{Z::CampaignSource()}; },
       std::string("c42"), std::string("c42")},
      {"from_network_source", [] { Z::NetworkSource("net"); }, [] { return Answer{Z::NetworkSource()}; },
       std::string("net"), std::string("net")},
      {"zelvor_referral_dynamic_link", [] { Z::ReferralDynamicLink("l"); }, [] { return Answer{Z::ReferralDynamicLink()}; },
       std::string("l"), std::string("l")},
      {"zelvor_referral_event_configured", [] { Z::ReferralEventConfigured(true); },
       [] { return Answer{Z::ReferralEventConfigured()}; }, true, 1},
      {"zelvor_referral_reported", [] { Z::ReferralReported(true); }, [] { return Answer{Z::ReferralReported()}; }, true, 1},
      {"zelvor_fcm_token_reported", [] { Z::FcmTokenReported(true); }, [] { return Answer{Z::FcmTokenReported()}; }, true, 1},
  };
  for (const Case& c : cases) {
    c.write();
    EXPECT_EQ(c.read(), c.expected) << c.key;
    if (const int* i = std::get_if<int>(&c.stored)) {
      EXPECT_EQ(PlayerPrefs::GetInt(c.key, -7), *i) << c.key;
    } else {
      EXPECT_EQ(PlayerPrefs::GetString(c.key, "absent"), std::get<std::string>(c.stored)) << c.key;
    }
  }
}

TEST_F(ServiceStoresTest, FlagsAreTrueOnlyForAStoredOne) {
  struct Case {
    std::string key;
    std::function<bool()> read;
  };
  const std::vector<Case> cases{
      {"first_run", [] { return SDKLogsPrefs::firstOpen(); }},
      {"inter_in_game", [] { return SDKLogsPrefs::isInterInGame(); }},
      {"zelvor_fb_logged_in", [] { return Z::FacebookLoggedIn(); }},
      {"zelvor_referral_reported", [] { return Z::ReferralReported(); }},
      {"any", [] { return SDKPlayerPrefs::GetBoolean("any", true); }},
  };
  for (const Case& c : cases) {
    PlayerPrefs::SetInt(c.key, 2);
    EXPECT_FALSE(c.read()) << c.key;
    EXPECT_EQ(PlayerPrefs::GetInt(c.key, 0), 2) << c.key << ": a present flag is never rewritten by a read";
    PlayerPrefs::SetInt(c.key, 1);
    EXPECT_TRUE(c.read()) << c.key;
  }
  SDKPlayerPrefs::SetBoolean("set", true);
  EXPECT_EQ(PlayerPrefs::GetInt("set", 0), 1);
  EXPECT_TRUE(SDKPlayerPrefs::GetBoolean("absent", true));
  EXPECT_TRUE(SDKPlayerPrefs::GetBoolean("absent", false)) << "the first read made its default permanent";
}

TEST_F(ServiceStoresTest, DatesAreStoredAsTheNumericDateTextAndReadBackWithTheirKind) {
  const engine::TimePoint moment = engine::CivilCalendar::FromFields(2026, 1, 1, 0, 0, 0);
  struct Case {
    std::string what;
    DateTime date;
    std::string text;
  };
  const std::vector<Case> cases{
      {"local", DateTime::FromTimePoint(moment, DateTimeKind::Local), "-8584343812854775808"},
      {"without a zone", *DateTime::FromFields(2026, 1, 1), "639028224000000000"},
      {"utc", DateTime::FromTimePoint(moment, DateTimeKind::Utc), std::to_string(639028224000000000LL | (1LL << 62))},
  };
  engine::DeviceClock::SetFixedZone(std::chrono::hours(0));
  for (const Case& c : cases) {
    SDKPlayerPrefs::SetDateTime("d", c.date);
    EXPECT_EQ(PlayerPrefs::GetString("d", ""), c.text) << c.what;
    const DateTime back = SDKPlayerPrefs::GetDateTime("d", DateTime{});
    EXPECT_EQ(back, c.date) << c.what;
    EXPECT_EQ(back.Kind(), c.date.Kind()) << c.what;
  }
  // The services' own dates use the same form.
  Z::FirstOpen(cases[0].date);
  EXPECT_EQ(PlayerPrefs::GetString("zelvor_first_open", ""), cases[0].text);
  EXPECT_EQ(Z::FirstOpen(), cases[0].date);
  SDKLogsPrefs::firstOpenTime(cases[0].date);
  EXPECT_EQ(PlayerPrefs::GetString("first_open_time", ""), cases[0].text);

  const DateTime fallback = *DateTime::FromFields(2020, 5, 5);
  for (const char* bad : {"", "yesterday", "12abc", "99999999999999999999"}) {
    PlayerPrefs::SetString("d", bad);
    EXPECT_EQ(SDKPlayerPrefs::GetDateTime("d", fallback), fallback) << bad;
  }
  EXPECT_EQ(SDKPlayerPrefs::GetDateTime("never_set", fallback), fallback);
}

TEST_F(ServiceStoresTest, TheFirstOpenTimeDefaultsToOneDayBeforeTheTrustedClockAndIsNotStored) {
  engine::DeviceClock::SetFixedZone(std::chrono::hours(3));
  engine::TrustedClock::SetMonotonicSource([] { return std::chrono::nanoseconds(0); });
  engine::TrustedClock::Anchor(engine::CivilCalendar::FromFields(2030, 6, 1, 12, 0, 0));
  engine::DeviceClock::SetOffset(std::chrono::hours(-24 * 30));  // the device clock is not asked
  const DateTime first = SDKLogsPrefs::firstOpenTime();
  EXPECT_EQ((DateTime::TrustedNow() - first).TotalDays(), 1.0);
  EXPECT_EQ(first.Kind(), DateTimeKind::Local);
  EXPECT_EQ(first.Hour(), 15);
  EXPECT_EQ(first.Day(), 31);
  EXPECT_FALSE(PlayerPrefs::HasKey("first_open_time"));
}

TEST_F(ServiceStoresTest, ThePlayerIdIsCachedOnceStoredAndEachWriteAsksForTheAudienceRules) {
  int requests = 0;
  Z::loadAudienceData = [&requests] { ++requests; };
  EXPECT_EQ(Z::PlayerId(), -1);
  PlayerPrefs::SetInt("zelvor_player_id", 12);
  EXPECT_EQ(Z::PlayerId(), 12) << "while no id was cached, reads go to the store";
  Z::PlayerId(57);
  EXPECT_EQ(PlayerPrefs::GetInt("zelvor_player_id", 0), 57);
  EXPECT_EQ(requests, 1);
  PlayerPrefs::SetInt("zelvor_player_id", 99);
  EXPECT_EQ(Z::PlayerId(), 57) << "a cached id is not read again";
  Z::ResetStatics();
  EXPECT_EQ(Z::PlayerId(), 99) << "the next run reads the store";
  EXPECT_EQ(requests, 1);
  Z::loadAudienceData = nullptr;
}

TEST_F(ServiceStoresTest, TokensAndIdsStayOutOfTheLogAndTheStoreFileIsTheOwnersAlone) {
  const std::filesystem::path file = DataDir() / "prefs.db";
  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenFile(file);
  PlayerPrefs::Use(store.get());
  std::filesystem::permissions(file, std::filesystem::perms::others_read | std::filesystem::perms::group_read,
                               std::filesystem::perm_options::add);

  const std::vector<std::pair<std::string, std::function<void(std::string_view)>>> secrets{
      {"login-token-5f3a", [](std::string_view v) { Z::LoginToken(v); }},
      {"push-token-77c1", [](std::string_view v) { Z::FcmToken(v); }},
      {"device-id-a9e2", [](std::string_view v) { Z::DeviceId(v); }},
      {"ad-id-0b44", [](std::string_view v) { Z::AdvertisingId(v); }},
  };
  for (const auto& [secret, write] : secrets) write(secret);
  EXPECT_EQ(Z::LoginToken(), "login-token-5f3a");
  EXPECT_EQ(Z::FcmToken(), "push-token-77c1");
  EXPECT_EQ(Z::DeviceId(), "device-id-a9e2");
  EXPECT_EQ(Z::AdvertisingId(), std::optional<std::string>("ad-id-0b44"));

  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::path path = file;
    path += suffix;
    if (!std::filesystem::exists(path)) continue;
    const std::filesystem::perms perms = std::filesystem::status(path).permissions();
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none)
        << path.filename();
  }
  for (const auto& [secret, write] : secrets) ExpectNotLogged(secret);
  PlayerPrefs::Use(&Store());
}

}  // namespace
