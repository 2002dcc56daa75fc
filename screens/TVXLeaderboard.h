#pragma once
// The leaderboard panel: ranked rows built from DataLeaderboard with gap rows between ranks that
// do not follow on, the global and friends tabs, and the social-login button.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Text;
}

class TVXLeaderboard final : public engine::Component {
 public:
  static inline engine::Handle<TVXLeaderboard> Instance;
  // The board's entries are ready to be shown.
  static inline bool getSuccessLeaderboard = false;

  engine::Handle<engine::Transform> content, contentFriend;
  engine::Handle<engine::GameObject> gobalBefore, gobalAfter, friendBefore, friendAfter;
  engine::Handle<engine::GameObject> imgMessage;
  engine::Handle<engine::Text> txtMessage;
  engine::Handle<engine::GameObject> btnFB;
  bool showLeaderBoard = false;

  struct itemss {
    std::string name;
    int score = 0;
    int rank = 0;
    int playerId = 0;
  };
  std::vector<itemss> lst;

  void GetLeaderboardClick();
  void UpdateLeaderboardClick() {}
  void LoginFacebookClick();
  void GetLoadGobal();
  void GetLoadFriends();
  void LoadElementRank(const std::string& playerName, int rank, int score, int playerId, const std::string& url,
                       engine::Transform* parent);

  static void ResetStatics();

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;

 private:
  void BuildRows();
  void GreyLoginButton();
  engine::Coroutine ShowMessage(std::string text);
};
