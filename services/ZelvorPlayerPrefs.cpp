/*
 * Each property is one entry in the key-value store, except AppsFlyerId, which is asked of the
 * attribution SDK. Only the player id is cached in memory, and writing it also triggers the
 * audience request. Dates and the two attribution sources go through SDKPlayerPrefs, the rest
 * straight to PlayerPrefs, with tokens and ids written by SetSecret.
 */
#include "services/ZelvorPlayerPrefs.h"

#include "platform/engine/Debug.h"
#include "platform/sdk/Attribution.h"
#include "platform/store/PlayerPrefs.h"
#include "services/SDKPlayerPrefs.h"

using engine::PlayerPrefs;

namespace TarvexSDK::Core {
namespace {

// Asks for the key first, so that a stored empty text comes back as an empty text and not as none.
std::optional<std::string> TextOrNone(std::string_view key) {
  if (!PlayerPrefs::HasKey(key)) return std::nullopt;
  return PlayerPrefs::GetString(key, "");
}

}  // namespace

int ZelvorPlayerPrefs::PlayerId() {
  // -1 marks both an empty cache and an unregistered player, so until an id is stored each call
  // goes to the store. After that, a change made to the store past the setter is not seen until
  // ResetStatics.
  if (playerId == -1) playerId = PlayerPrefs::GetInt(PREF_PLAYER_ID, -1);
  return playerId;
}

void ZelvorPlayerPrefs::PlayerId(int value) {
  playerId = value;
  PlayerPrefs::SetInt(PREF_PLAYER_ID, value);
  // Comes after the cache and the store are written, so a request that reads PlayerId() gets the
  // new id. It runs on each write, even when the id is unchanged.
  if (loadAudienceData) loadAudienceData();
}

std::optional<std::string> ZelvorPlayerPrefs::PlayerName() { return TextOrNone(PREF_PLAYER_NAME); }
void ZelvorPlayerPrefs::PlayerName(std::string_view value) { PlayerPrefs::SetString(PREF_PLAYER_NAME, value); }

std::string ZelvorPlayerPrefs::DeviceId() { return PlayerPrefs::GetString(PREF_DEVICE_ID, ""); }
void ZelvorPlayerPrefs::DeviceId(std::string_view value) { SetSecret(PREF_DEVICE_ID, value); }

std::optional<std::string> ZelvorPlayerPrefs::AdvertisingId() { return TextOrNone(PREF_ADVERTISING_ID); }
void ZelvorPlayerPrefs::AdvertisingId(std::string_view value) { SetSecret(PREF_ADVERTISING_ID, value); }

std::string ZelvorPlayerPrefs::LoginToken() { return PlayerPrefs::GetString(PREF_LOGIN_TOKEN, ""); }
void ZelvorPlayerPrefs::LoginToken(std::string_view value) { SetSecret(PREF_LOGIN_TOKEN, value); }

bool ZelvorPlayerPrefs::FacebookLoggedIn() { return GetBool(PREF_FB_LOGGED_IN, 0); }
void ZelvorPlayerPrefs::FacebookLoggedIn(bool value) { SetBool(PREF_FB_LOGGED_IN, value); }

std::string ZelvorPlayerPrefs::AvatarUrl() { return PlayerPrefs::GetString(PREF_AVATAR_URL, ""); }
void ZelvorPlayerPrefs::AvatarUrl(std::string_view value) { PlayerPrefs::SetString(PREF_AVATAR_URL, value); }

// A stored text that holds no date also gives the smallest date, after a warning.
DateTime ZelvorPlayerPrefs::FirstOpen() { return SDKPlayerPrefs::GetDateTime(PREF_FIRST_OPEN, DateTime{}); }
void ZelvorPlayerPrefs::FirstOpen(const DateTime& value) { SDKPlayerPrefs::SetDateTime(PREF_FIRST_OPEN, value); }

std::string ZelvorPlayerPrefs::FcmToken() { return PlayerPrefs::GetString(PREF_FCM_TOKEN, ""); }
void ZelvorPlayerPrefs::FcmToken(std::string_view value) { SetSecret(PREF_FCM_TOKEN, value); }

// TVXRemoteConfig::OnDeepLinkReceived compares with this literal, so the two must change together.
std::string ZelvorPlayerPrefs::CampaignSource() { return SDKPlayerPrefs::GetString(PREF_CAMPAIGN_SOURCE, "Default"); }
void ZelvorPlayerPrefs::CampaignSource(std::string_view value) { SDKPlayerPrefs::SetString(PREF_CAMPAIGN_SOURCE, value); }

std::string ZelvorPlayerPrefs::NetworkSource() { return SDKPlayerPrefs::GetString(PREF_NETWORK_SOURCE, "Default"); }
void ZelvorPlayerPrefs::NetworkSource(std::string_view value) { SDKPlayerPrefs::SetString(PREF_NETWORK_SOURCE, value); }

std::string ZelvorPlayerPrefs::ReferralDynamicLink() { return PlayerPrefs::GetString(PREF_DYNAMIC_LINK, ""); }
void ZelvorPlayerPrefs::ReferralDynamicLink(std::string_view value) { PlayerPrefs::SetString(PREF_DYNAMIC_LINK, value); }

bool ZelvorPlayerPrefs::ReferralEventConfigured() { return GetBool(PREF_REFERRAL_EVENT_CONFIGURED, 0); }
void ZelvorPlayerPrefs::ReferralEventConfigured(bool value) { SetBool(PREF_REFERRAL_EVENT_CONFIGURED, value); }

bool ZelvorPlayerPrefs::ReferralReported() { return GetBool(PREF_REFERRAL_REPORTED, 0); }
void ZelvorPlayerPrefs::ReferralReported(bool value) { SetBool(PREF_REFERRAL_REPORTED, value); }

bool ZelvorPlayerPrefs::FcmTokenReported() { return GetBool(PREF_FCM_TOKEN_REPORTED, 0); }
void ZelvorPlayerPrefs::FcmTokenReported(bool value) { SetBool(PREF_FCM_TOKEN_REPORTED, value); }

// Asked again on each call, so the answer can change from "default" to a real id within a run.
std::string ZelvorPlayerPrefs::AppsFlyerId() {
  std::string id = sdk::Attribution::GetInstallId();
  return id.empty() ? std::string("default") : id;
}

// The next PlayerId() reads the store again. An installed loadAudienceData stays in place.
void ZelvorPlayerPrefs::ResetStatics() { playerId = -1; }

// Unlike SDKPlayerPrefs::GetBoolean, this does not store the default, so reading a flag leaves an
// absent key absent. Only a stored 1 is true.
bool ZelvorPlayerPrefs::GetBool(std::string_view key, int def) { return PlayerPrefs::GetInt(key, def) == 1; }

void ZelvorPlayerPrefs::SetBool(std::string_view key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

// DeviceId, AdvertisingId, LoginToken and FcmToken are written through here. A setter for a new
// token or id belongs here too, because a plain SetString is not followed by the restriction.
void ZelvorPlayerPrefs::SetSecret(std::string_view key, std::string_view value) {
  PlayerPrefs::SetString(key, value);
  // The store keeps tokens and ids in clear: keep its files to the owner.
  PlayerPrefs::Store().RestrictToOwner();
}

}  // namespace TarvexSDK::Core
