#pragma once
// What every leaderboard request knows: the board's id.
namespace TarvexSDK::SocialPlatforms {

class BaseLeaderboardTask {
 public:
  explicit BaseLeaderboardTask(int id) : leaderboardId(id) {}
  virtual ~BaseLeaderboardTask() = default;

  int leaderboardId;
};

}  // namespace TarvexSDK::SocialPlatforms
