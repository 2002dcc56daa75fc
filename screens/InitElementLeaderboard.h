#pragma once
// One row of the leaderboard: cup, name, score, rank, avatar and the background of its place.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class InitElementLeaderboard final : public engine::Component {
 public:
  engine::Handle<engine::Image> imgCup, imgAvatar, panelBG;
  engine::Handle<engine::Text> txtName, txtScore, txtRank;
  // First and second place.
  std::vector<std::string> cup;
  // [0] the local player's row, [1] unused, [2] second place and even ranks, [3] first place and odd ranks.
  std::vector<std::string> border;

  void Init(const std::string& playerName, int rank, int score, int playerId, const std::string& urlImage);
  // A name longer than 13 characters keeps its first 11 and "...".
  static std::string ShortName(const std::string& playerName);
  // Only https addresses are fetched for an avatar.
  static bool AvatarAddressAllowed(const std::string& url);
  const std::string& avatarUrl() const { return url; }

  void Fields(engine::FieldVisitor& f) override;
  void OnEnable() override;

 private:
  engine::Coroutine LoadAvatarLater();
  std::string url;
  std::string newName;
};
