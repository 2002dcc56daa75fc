#include "services/GameServices.h"

#include "core/DateTime.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Trace.h"
#include "platform/sdk/NativeClasses.h"
#include "platform/sdk/ServiceSettings.h"
#include "services/GameAnalytics.h"
#include "services/ReportPlayerTask.h"
#include "services/ServerAnalytics.h"
#include "services/ZelvorPlayerPrefs.h"

namespace TarvexSDK::SocialPlatforms {

using Core::ZelvorPlayerPrefs;

void GameServices::Initialize() {
  if (initialized || initializing) return;
  if (ZelvorPlayerPrefs::FirstOpen() == DateTime{}) {
    isFirstOpen = true;
    ZelvorPlayerPrefs::FirstOpen(DateTime::TrustedNow());
  }
  initializing = true;
  if (ZelvorPlayerPrefs::PlayerId() == -1) {
    ReportNewPlayer();
    return;
  }
  if (ZelvorPlayerPrefs::loadAudienceData) ZelvorPlayerPrefs::loadAudienceData();
  ServerAnalytics::Instance().isGameServicesInitialized = true;
  initializing = false;
  initialized = true;
}

void GameServices::ReportNewPlayer() {
  if (isReportingPlayer) return;
  isReportingPlayer = true;
  engine::Handle<GameServices> self(this);
  const bool asked = sdk::AdvertisingId::Request([self](const std::string& advertisingId, bool, const std::string&) {
    ZelvorPlayerPrefs::AdvertisingId(advertisingId);
    if (GameServices* services = self.Get()) services->ReportNewPlayerToServer();
  });
  if (!asked) ReportNewPlayerToServer();
}

void GameServices::ReportNewPlayerToServer() {
  engine::Handle<GameServices> self(this);
  ReportPlayerTask task([self](bool success, int playerId, const std::optional<std::string>& deviceId,
                               const std::optional<std::string>& playerName) {
    if (GameServices* services = self.Get()) {
      services->OnReportPlayerFinished(success, playerId, deviceId, playerName);
    } else {
      engine::Debug::LogWarning("GameServices: the registration reply came after the services were gone");
    }
  });
  task.Report(ZelvorPlayerPrefs::AdvertisingId());
}

void GameServices::OnReportPlayerFinished(bool success, int playerId, const std::optional<std::string>& deviceId,
                                          const std::optional<std::string>& playerName) {
  // The name is the player's display name, not an id.
  engine::Debug::Log("success {}name {}", success ? "True" : "False", playerName.value_or(""));
  if (success) {
    engine::Debug::Log("PlayerID {}", playerId);
    ZelvorPlayerPrefs::PlayerId(playerId);
    ZelvorPlayerPrefs::DeviceId(deviceId.value_or(""));
    ZelvorPlayerPrefs::PlayerName(playerName.value_or(""));
    ServerAnalytics::Instance().isGameServicesInitialized = true;
    initialized = true;
    if (ZelvorPlayerPrefs::PlayerId() != -1) GameAnalytics::SetUserID(std::to_string(ZelvorPlayerPrefs::PlayerId()));
    engine::Trace::Event("player_registered", {{"playerId", playerId}});
  }
  isReportingPlayer = false;
  initializing = false;
}

std::string GameServices::SALT() { return sdk::ServiceSettings::Current().salt; }

void GameServices::ResetStatics() {
  Singleton<GameServices>::ResetStatics();
  initialized = false;
}

}  // namespace TarvexSDK::SocialPlatforms
