/*
 * Fills the leaderboard panel from the entries held in DataLeaderboard and handles its tabs and
 * login button. GetLeaderboardClick is the way in: it builds rows only when entries exist and
 * getSuccessLeaderboard is set, and BuildRows then does the work once per panel. The login
 * callbacks report through ShowMessage and store their success in PlayerPrefs, which later
 * openings read to grey the button. The statics outlive a panel, so ResetStatics clears them
 * together with those of DataLeaderboard.
 */
#include "screens/TVXLeaderboard.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Trace.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/DataLeaderboard.h"
#include "screens/InitElementLeaderboard.h"
#include "services/FacebookHelper.h"

namespace {
void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

void TVXLeaderboard::Fields(engine::FieldVisitor& f) {
  f("content", content);
  f("contentFriend", contentFriend);
  f("gobalBefore", gobalBefore);
  f("gobalAfter", gobalAfter);
  f("friendBefore", friendBefore);
  f("friendAfter", friendAfter);
  f("imgMessage", imgMessage);
  f("txtMessage", txtMessage);
  f("btnFB", btnFB);
}

void TVXLeaderboard::ResetStatics() {
  Instance = nullptr;
  getSuccessLeaderboard = false;
  DataLeaderboard::ResetStatics();
}

void TVXLeaderboard::Start() { Instance = this; }

void TVXLeaderboard::GreyLoginButton() {
  engine::GameObject* button = btnFB.Get();
  if (!button) return;
  if (auto* image = button->GetComponent<engine::Image>()) image->color = engine::Color{0.3f, 0.3f, 0.3f, 1.0f};
}

void TVXLeaderboard::GetLeaderboardClick() {
  // The key is spelled "succes" here and in the login callback; both must match or a stored login
  // is not recognised.
  if (engine::PlayerPrefs::GetInt("succes", 0) == 1) GreyLoginButton();
  if (!DataLeaderboard::lstLeader.empty() && getSuccessLeaderboard) BuildRows();
}

void TVXLeaderboard::BuildRows() {
  // Set at the end of a build and not cleared in this class, so later clicks keep the existing
  // rows instead of adding them again.
  if (showLeaderBoard) return;
  const auto& entries = DataLeaderboard::lstLeader;
  engine::Debug::Log("show " + std::to_string(entries.size()));
  engine::Transform* parent = content.Get();
  if (parent && gameObject()->activeInHierarchy()) {
    // Runs from the last child to the first, so removing one cannot shift the indices still to be
    // visited.
    for (int i = parent->childCount() - 1; i >= 0; --i) Destroy(parent->GetChild(i)->gameObject());
  }
  nlohmann::json rows = nlohmann::json::array();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const DataLeaderboard::Leaderboard& entry = entries[i];
    // Relies on entries being sorted by ascending rank. Ranks 1, 2, 3, 7 give 7 - 3 = 4, so a
    // spacer goes in before 7 and the trace lists 1, 2, 3, "gap", 7. The test on i keeps the first
    // entry from reading before the start of the list.
    if (i > 0 && entry.rank - entries[i - 1].rank > 1) {
      engine::Instantiate(engine::Resources::LoadTemplate("Prefabs/ElementSpace"), parent);
      rows.push_back("gap");
    }
    LoadElementRank(entry.name, entry.rank, entry.score, entry.playerId, entry.avatarUrl, parent);
    rows.push_back(entry.rank);
  }
  showLeaderBoard = true;
  engine::Trace::Event("leaderboard_rows", {{"rows", rows}});
}

void TVXLeaderboard::LoadElementRank(const std::string& playerName, int rank, int score, int playerId,
                                     const std::string& url, engine::Transform* parent) {
  engine::GameObject* row = engine::Instantiate(engine::Resources::LoadTemplate("Prefabs/ElementRank"), parent);
  if (!row) return;
  if (auto* element = row->GetComponent<InitElementLeaderboard>()) element->Init(playerName, rank, score, playerId, url);
}

void TVXLeaderboard::LoginFacebookClick() {
  // The login may answer after this panel has been destroyed, so the callbacks hold a handle and
  // look the board up again rather than keeping a raw pointer.
  engine::Handle<TVXLeaderboard> self = this;
  TarvexSDK::SocialPlatforms::FacebookHelper::Instance().Login(
      [self](const std::string& message) {
        engine::Debug::Log("login failed: " + message);
        if (TVXLeaderboard* board = self.Get()) board->StartCoroutine(board->ShowMessage("Login Fail!"));
        engine::Trace::Event("leaderboard_login", {{"success", false}});
      },
      [self](bool /*needReloadData*/) {
        TVXLeaderboard* board = self.Get();
        // Recorded before the board is checked, so a login that outlasts the panel is still
        // traced.
        engine::Trace::Event("leaderboard_login", {{"success", true}});
        if (!board) return;
        board->StartCoroutine(board->ShowMessage("Login Success!"));
        board->GreyLoginButton();
        if (engine::GameObject* button = board->btnFB.Get()) {
          if (auto* b = button->GetComponent<engine::Button>()) b->SetInteractable(false);
        }
        engine::PlayerPrefs::SetInt("succes", 1);
        getSuccessLeaderboard = false;
        board->GetLeaderboardClick();
      });
}

// The text is taken by value so that the coroutine owns its copy; the callers pass a temporary
// that is gone once their statement ends.
engine::Coroutine TVXLeaderboard::ShowMessage(std::string text) {
  if (engine::Text* label = txtMessage.Get()) label->text = text;
  SetActive(imgMessage, true);
  co_await engine::WaitForSeconds(2.0f);
  SetActive(imgMessage, false);
}

// Each tab has a "before" and an "after" object, and exactly one of the two is meant to be on.
// This call and GetLoadFriends are mirror images, so an object added to one needs its opposite in
// the other.
void TVXLeaderboard::GetLoadGobal() {
  SetActive(gobalAfter, true);
  SetActive(friendBefore, true);
  SetActive(gobalBefore, false);
  SetActive(friendAfter, false);
  if (engine::Transform* t = content.Get()) t->gameObject()->SetActive(true);
  if (engine::Transform* t = contentFriend.Get()) t->gameObject()->SetActive(false);
}

void TVXLeaderboard::GetLoadFriends() {
  SetActive(friendAfter, true);
  SetActive(gobalBefore, true);
  SetActive(friendBefore, false);
  SetActive(gobalAfter, false);
  if (engine::Transform* t = contentFriend.Get()) t->gameObject()->SetActive(true);
  if (engine::Transform* t = content.Get()) t->gameObject()->SetActive(false);
}
