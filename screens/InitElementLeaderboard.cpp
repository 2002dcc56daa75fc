/*
 * Fills one leaderboard row from plain values and later requests its avatar. Init writes the
 * labels and sprites and stores the address; OnEnable starts a short delay, after which the
 * coroutine reads that address and sends the request.
 */
#include "screens/InitElementLeaderboard.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Debug.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ZelvorPlayerPrefs.h"

namespace {
// An index past the end gives an empty name. The static string keeps the returned reference valid
// after the call.
const std::string& Pick(const std::vector<std::string>& sprites, std::size_t i) {
  static const std::string none;
  return i < sprites.size() ? sprites[i] : none;
}
}  // namespace

void InitElementLeaderboard::Fields(engine::FieldVisitor& f) {
  f("imgCup", imgCup);
  f("imgAvatar", imgAvatar);
  f("panelBG", panelBG);
  f("txtName", txtName);
  f("txtScore", txtScore);
  f("txtRank", txtRank);
  f("cup", cup);
  f("border", border);
}

std::string InitElementLeaderboard::ShortName(const std::string& playerName) {
  // A 13-character name stays whole; one of 14 becomes 11 characters plus three dots.
  if (playerName.size() > 13) return playerName.substr(0, 11) + "...";
  return playerName;
}

bool InitElementLeaderboard::AvatarAddressAllowed(const std::string& address) {
  // The length test demands at least one character after the 8-character prefix. The comparison is
  // case-sensitive, so an upper-case scheme is refused.
  return address.size() > 8 && address.compare(0, 8, "https://") == 0;
}

void InitElementLeaderboard::Init(const std::string& playerName, int rank, int score, int playerId,
                                  const std::string& urlImage) {
  url = urlImage;
  engine::Image* cupImage = imgCup.Get();
  std::string background;
  if (rank == 1 || rank == 2) {
    if (cupImage) {
      cupImage->gameObject()->SetActive(true);
      cupImage->sprite = Pick(cup, rank == 1 ? 0 : 1);
    }
    background = Pick(border, rank == 1 ? 3 : 2);
  } else {
    if (cupImage) cupImage->gameObject()->SetActive(false);
    // Rank 4 gets border[2] and rank 5 gets border[3], so neighbouring rows alternate.
    background = Pick(border, rank % 2 == 0 ? 2 : 3);
  }
  newName = ShortName(playerName);
  const int localId = TarvexSDK::Core::ZelvorPlayerPrefs::PlayerId();
  if (playerId == localId) {
    engine::Debug::Log("GameServices.Instance.PlayerId " + std::to_string(localId) + "playerId" + std::to_string(playerId));
    // Chosen after the rank background so that the local player's row wins over any place, first
    // included.
    background = Pick(border, 0);
  }
  if (engine::Image* bg = panelBG.Get()) bg->sprite = background;
  std::string upper = newName;
  // Taking unsigned char matters: std::toupper is undefined for negative values other than EOF.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  if (engine::Text* t = txtName.Get()) t->text = upper;
  if (engine::Text* t = txtScore.Get()) t->text = std::to_string(score);
  if (engine::Text* t = txtRank.Get()) t->text = std::to_string(rank);
}

void InitElementLeaderboard::OnEnable() { StartCoroutine(LoadAvatarLater()); }

engine::Coroutine InitElementLeaderboard::LoadAvatarLater() {
  // The delay gives Init time to store the address when the row is enabled before it is filled.
  co_await engine::WaitForSeconds(0.2f);
  if (url.empty()) co_return;
  // An avatar comes from outside: only over https, and within the client's size limit.
  if (!AvatarAddressAllowed(url)) {
    engine::Debug::LogWarning("leaderboard avatar skipped: not an https address");
    co_return;
  }
  // The search starts after the scheme's own slashes. With host "img" and path "/p/1.png" the
  // slash is at 11, so the base is the first 11 characters. Without a slash the whole address is
  // the base and the path is "/".
  const std::size_t pathStart = url.find('/', 8);
  engine::HttpRequest request;
  request.baseUrl = url.substr(0, pathStart);
  request.path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
  engine::Handle<InitElementLeaderboard> self = this;
  engine::HttpClient::Shared().Send(std::move(request), [self](const engine::HttpResponse& response) {
    InitElementLeaderboard* row = self.Get();
    if (!row || response.statusCode != 200 || response.body.empty()) return;
    // The toolkit draws named sprites only; a fetched picture keeps the row's default until it
    // can make one from the bytes.
    engine::Debug::Log("leaderboard avatar fetched: {} bytes", response.body.size());
  });
}
