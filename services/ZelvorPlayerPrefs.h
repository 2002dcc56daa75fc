#pragma once
// The player's identity at the maker's web service and what the online services remember about
// it: player id (cached), name, device and advertising ids, the login and push tokens, the
// social-login state, the attribution sources and the referral flags. Main thread only.
//
// The tokens and ids are kept in clear in the store, as the services need them back: they never
// go to a log line, and writing one restricts the store's file to its owner.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"

namespace TarvexSDK::Core {

class ZelvorPlayerPrefs final {
 public:
  ZelvorPlayerPrefs() = delete;

  static constexpr std::string_view PREF_PLAYER_ID = "zelvor_player_id";
  static constexpr std::string_view PREF_PLAYER_NAME = "zelvor_player_name";
  static constexpr std::string_view PREF_DEVICE_ID = "zelvor_device_id";
  static constexpr std::string_view PREF_ADVERTISING_ID = "zelvor_advertising_id";
  static constexpr std::string_view PREF_FB_LOGGED_IN = "zelvor_fb_logged_in";
  static constexpr std::string_view PREF_AVATAR_URL = "zelvor_avatar_url";
  static constexpr std::string_view PREF_DYNAMIC_LINK = "zelvor_referral_dynamic_link";
  static constexpr std::string_view PREF_REFERRAL_EVENT_CONFIGURED = "zelvor_referral_event_configured";
  static constexpr std::string_view PREF_REFERRAL_REPORTED = "zelvor_referral_reported";
  static constexpr std::string_view PREF_FIRST_OPEN = "zelvor_first_open";
  static constexpr std::string_view PREF_FCM_TOKEN_REPORTED = "zelvor_fcm_token_reported";
  static constexpr std::string_view PREF_FCM_TOKEN = "zelvor_fcm_token";
  static constexpr std::string_view PREF_LOGIN_TOKEN = "login_token";
  static constexpr std::string_view PREF_CAMPAIGN_SOURCE = "from_campaign_source";
  static constexpr std::string_view PREF_NETWORK_SOURCE = "from_network_source";

  // -1 while the player is not registered. Read from the store once an id is stored, then from
  // the cache. Writing stores the id and asks for the audience rules of the new id.
  static int PlayerId();
  static void PlayerId(int value);
  // None until registration stores one.
  static std::optional<std::string> PlayerName();
  static void PlayerName(std::string_view value);
  static std::string DeviceId();
  static void DeviceId(std::string_view value);
  static std::optional<std::string> AdvertisingId();
  static void AdvertisingId(std::string_view value);
  static std::string LoginToken();
  static void LoginToken(std::string_view value);
  static bool FacebookLoggedIn();
  static void FacebookLoggedIn(bool value);
  static std::string AvatarUrl();
  static void AvatarUrl(std::string_view value);
  // The smallest date (never opened) until registration stores one.
  static DateTime FirstOpen();
  static void FirstOpen(const DateTime& value);
  static std::string FcmToken();
  static void FcmToken(std::string_view value);
  // "Default" until the attribution handler stores a source.
  static std::string CampaignSource();
  static void CampaignSource(std::string_view value);
  static std::string NetworkSource();
  static void NetworkSource(std::string_view value);
  static std::string ReferralDynamicLink();
  static void ReferralDynamicLink(std::string_view value);
  static bool ReferralEventConfigured();
  static void ReferralEventConfigured(bool value);
  static bool ReferralReported();
  static void ReferralReported(bool value);
  static bool FcmTokenReported();
  static void FcmTokenReported(bool value);
  // The attribution service's id of this install, "default" when it has none. Not stored.
  static std::string AppsFlyerId();

  // The audience-rules request of the ad front end, run after each PlayerId write (fire and
  // forget). The ad subsystem installs it; empty, nothing is asked.
  static inline std::function<void()> loadAudienceData;

  // A fresh process: the cache back to -1. The stored values stay.
  static void ResetStatics();

 private:
  static bool GetBool(std::string_view key, int def);
  static void SetBool(std::string_view key, bool value);
  static void SetSecret(std::string_view key, std::string_view value);

  static inline int playerId = -1;
};

}  // namespace TarvexSDK::Core
