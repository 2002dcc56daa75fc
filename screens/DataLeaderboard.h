#pragma once
// The entries the leaderboard panel shows, in rank order. Nothing fills it yet: the panel shows
// rows once something does and marks the board ready.
#include <string>
#include <vector>

class DataLeaderboard final {
 public:
  DataLeaderboard() = delete;

  struct Leaderboard {
    std::string name;
    int rank = 0;
    int score = 0;
    int playerId = 0;
    std::string avatarUrl;
  };

  static inline std::vector<Leaderboard> lstLeader;
  static void ResetStatics() { lstLeader.clear(); }
};
