#pragma once
// Registers this install with the web service: posts the device facts, the advertising id, the
// stored name and the attribution id, and hands the answer (player id, device id, name) to its
// completion. A 200 whose body is not an object with those three members counts as a failure:
// storing half an answer would mark an unregistered install registered.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace TarvexSDK::SocialPlatforms {

class ReportPlayerTask final {
 public:
  using OnReportPlayerFinished = std::function<void(bool success, int playerId, const std::optional<std::string>& deviceId,
                                                    const std::optional<std::string>& name)>;
  static constexpr std::string_view PATH = "/v3/games/players";

  explicit ReportPlayerTask(OnReportPlayerFinished onFinished);

  void Report(const std::optional<std::string>& advertisingId);

  // The request body, reading the device facts now.
  static std::string Body(const std::optional<std::string>& advertisingId);

 private:
  OnReportPlayerFinished onReportPlayerFinished;
};

}  // namespace TarvexSDK::SocialPlatforms
