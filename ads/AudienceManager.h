#pragma once
// Fetches the interstitial rules of the player from the maker's web service and hands them to
// AudienceAdsManager. A missing or failing server leaves the rules in force.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/SingletonScriptableObject.h"

class AudienceManager final : public SingletonScriptableObject<AudienceManager> {
 public:
  static constexpr std::string_view kPath = "/v4/games/players/audiencewelfare";

  // Fire and forget; a second call while one is in flight sends a second request.
  void LoadAudienceDataFromServer();
  // What a reply does; the request's callback runs it on the main thread.
  static void OnReply(std::int64_t statusCode, const std::string& message, const std::string& data);
  // Makes the player-id setter ask for the rules of each new id.
  static void InstallPlayerIdHook();
};
