#pragma once
// A services test with the fake web service in place: the game points at it, the audience-rules
// hook counts its calls, and analytics is ready so the user id goes out at once.
#include <string>

#include "platform/store/PlayerPrefs.h"
#include "services/GameAnalytics.h"
#include "services/ZelvorPlayerPrefs.h"
#include "tests/services/FakeWebService.h"
#include "tests/services/ServicesTestSupport.h"

namespace support {

class WebServicesTest : public ServicesTest {
 protected:
  WebServicesTest() {
    web.UseInThisProcess();
    TarvexSDK::Core::ZelvorPlayerPrefs::loadAudienceData = [this] { ++audienceRequests; };
    GameAnalytics::isFirebaseInitialized(true);
  }
  ~WebServicesTest() override { TarvexSDK::Core::ZelvorPlayerPrefs::loadAudienceData = nullptr; }

  // Points the game at the service again, with these stand-in settings.
  void UseStandIns(const nlohmann::json& standIns) { web.UseInThisProcess(nlohmann::json{{"standIns", standIns}}); }

  // The traced events of that name, with their fields.
  std::vector<nlohmann::json> Traced(const std::string& event) const { return TraceEvents(event); }

  FakeWebService web;
  int audienceRequests = 0;
};

}  // namespace support
