#pragma once
// Registers the install with the web service at start-up, once: an unregistered player (id -1)
// is reported with the advertising id and the device facts; a registered one only gets the
// audience rules loaded. A failed report leaves everything as it was, to be tried at the next
// start. A scene singleton kept across scenes.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"

namespace TarvexSDK::SocialPlatforms {

class GameServices final : public Singleton<GameServices> {
 public:
  struct LeaderboardTypes {
    static constexpr std::string_view LifeTime = "lifetime";
    static constexpr std::string_view Periodically = "periodically";
    static constexpr std::string_view Monthly = "monthly";
  };

  // Registration, or the audience rules when already registered; returns at once. Does nothing
  // when done for this run or still running.
  void Initialize();
  void ReportNewPlayer();
  void ReportNewPlayerToServer();

  bool IsInitialized() const { return initialized; }
  bool IsInitializing() const { return initializing; }
  bool IsReportingPlayer() const { return isReportingPlayer; }
  bool IsFirstOpen() const { return isFirstOpen; }

  // The salt of the referral links, a deployment secret from the settings: never logged.
  static std::string SALT();

  // Referral and version state that nothing reads or writes yet.
  bool isReferralInfoFetched = false;
  int unclaimedReferralCount = 0;
  int referralEventId = 0;
  std::string appleStoreId;
  std::string referralDomain;
  std::string baseDomain;
  std::string iosMinimumVersion;
  std::string androidMinimumVersion;
  bool pendingDynamicLinkReward = false;
  bool claimingReferralReward = false;
  bool reportingReferral = false;
  std::function<void(int)> UnclaimedReferralCountChanged;
  std::function<void(bool)> PendingDynamicLinkRewardChanged;

  // A fresh process: no instance, not initialized.
  static void ResetStatics();

 private:
  void OnReportPlayerFinished(bool success, int playerId, const std::optional<std::string>& deviceId,
                              const std::optional<std::string>& playerName);

  static inline bool initialized = false;
  bool initializing = false;
  bool isReportingPlayer = false;
  bool isFirstOpen = false;
};

}  // namespace TarvexSDK::SocialPlatforms
