#pragma once
// What the web service's leaderboards answer: the board's kind, its rows and its state, and the
// time left in a periodic board.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace TarvexSDK::SocialPlatforms {

enum class LeaderboardType { Basic = 0, Friend = 1, Country = 2 };

struct PeriodicallyLeaderboardInfo {
  std::optional<int> remainSeconds;
};

struct LeaderboardItem {
  int playerId = -1;
  std::string name;
  std::string avatarUrl;
  std::optional<int> clazz;
  std::int64_t score = 0;
  int rank = 0;
  std::string countryCode;
  nlohmann::json metadata = nlohmann::json::object();
};

struct LeaderboardResponse {
  static constexpr std::string_view STATUS_NOT_STARTED = "not_started";
  static constexpr std::string_view STATUS_FINISHED = "finished";
  static constexpr std::string_view STATUS_ON_GOING = "ongoing";
  static constexpr std::string_view STATUS_EXPIRED = "expired";

  std::string status;
  std::vector<LeaderboardItem> items;
};

}  // namespace TarvexSDK::SocialPlatforms
