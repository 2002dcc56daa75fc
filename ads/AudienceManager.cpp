/*
 * Requests a player's interstitial rules and passes the reply's array to AudienceAdsManager. The
 * hook starts the request, OnReply receives the result, and each outcome leaves an
 * "audience_rules" trace event.
 */
#include "ads/AudienceManager.h"

#include <nlohmann/json.hpp>

#include "ads/AudienceAdsManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Trace.h"
#include "services/RestClient.h"
#include "services/ZelvorPlayerPrefs.h"

void AudienceManager::LoadAudienceDataFromServer() {
  using TarvexSDK::Network::RestClient;
  const RestClient::QueryParams query{{"playerId", std::to_string(TarvexSDK::Core::ZelvorPlayerPrefs::PlayerId())}};
  engine::Trace::Event("audience_requested");
  RestClient::SendGetRequest(kPath, query, &AudienceManager::OnReply);
}

void AudienceManager::OnReply(std::int64_t statusCode, const std::string& message, const std::string& data) {
  engine::Debug::Log("AudienceManager: status {} message {} body {}", statusCode, message, data);
  if (statusCode != 200) {
    engine::Trace::Event("audience_rules", {{"status", statusCode}, {"loaded", false}});
    return;
  }
  // With exceptions turned off, broken text comes back as a discarded value, which the next test
  // catches.
  const nlohmann::json body = nlohmann::json::parse(data, nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    engine::Debug::LogWarning("AudienceManager: the reply is not a JSON object; the rules stay");
    engine::Trace::Event("audience_rules", {{"status", statusCode}, {"loaded", false}});
    return;
  }
  AudienceAdsManager& rules = AudienceAdsManager::Instance();
  // A body without "interstitials" passes null, which LoadInterstitialData handles like an empty
  // list.
  rules.LoadInterstitialData(body.value("interstitials", nlohmann::json()));
  engine::Trace::Event("audience_rules", {{"status", statusCode},
                                          {"loaded", rules.loadInterstialDataDone},
                                          {"placements", rules.cacheInterstitialPositons.size()}});
}

void AudienceManager::InstallPlayerIdHook() {
  // The instance is looked up when the hook runs, not when it is installed.
  TarvexSDK::Core::ZelvorPlayerPrefs::loadAudienceData = [] { AudienceManager::Instance().LoadAudienceDataFromServer(); };
}
