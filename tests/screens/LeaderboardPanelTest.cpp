// The leaderboard panel: rows in rank order with a gap row where ranks do not follow on, each
// row's cup, background and name, the login button's remembered look and safe avatar addresses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/DataLeaderboard.h"
#include "screens/InitElementLeaderboard.h"
#include "screens/TVXLeaderboard.h"
#include "services/ZelvorPlayerPrefs.h"
#include "tests/support/TestGame.h"

namespace {

// Fills the static list of leaders, opens the panel through its click handler and reads the
// finished rows back from the content object. The fixture builds the panel, its content parent and
// the login button before the first frame. The flag that says the board is ready is a static which
// outlives a single panel, so TVXLeaderboard's reset is registered as a hook here, while globals
// are initialised and before a test runs.
const bool kResetRegistered = support::TestGame::AddResetHook(&TVXLeaderboard::ResetStatics);

class LeaderboardPanelTest : public support::GameTest {
 protected:
  LeaderboardPanelTest() {
    app::RegisterGameComponents();
    engine::GameObject* panel = MakeObject("PanelLeaderboard");
    board = Add<TVXLeaderboard>(panel);
    board->content = MakeObject("Content", panel->transform())->transform();
    engine::GameObject* login = MakeObject("BtnLogin", panel->transform());
    Add<engine::Image>(login);
    board->btnFB = login;
    // The references are set before this first frame, so the panel starts with its content and
    // button in place.
    Step();
  }
  // "gap" for a gap row, else the rank shown by a rank row.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    engine::Transform* content = board->content.Get();
    for (int i = 0; i < content->childCount(); ++i) {
      engine::GameObject* row = content->GetChild(i)->gameObject();
      // A gap row is recognised by having no InitElementLeaderboard, so a null result here is
      // expected.
      auto* element = row->GetComponent<InitElementLeaderboard>();
      rows.push_back(element ? element->txtRank->text : "gap");
    }
    return rows;
  }
  // For rank rows only: the index counts gap rows too, and those have no component to return.
  InitElementLeaderboard& Row(int i) const {
    return *board->content->GetChild(i)->gameObject()->GetComponent<InitElementLeaderboard>();
  }
  TVXLeaderboard* board = nullptr;
};

TEST_F(LeaderboardPanelTest, RowsFollowTheRanksWithAGapRowBetweenRanksThatDoNotFollowOn) {
  // Ranks 3 and 4 are both absent, yet one gap row stands for the whole break. The list is filled
  // before the ready flag is set, so the empty panel below is due to the flag alone.
  DataLeaderboard::lstLeader = {{"Ana", 1, 900, 11, ""}, {"Bo", 2, 800, 12, ""}, {"Cyd", 5, 500, 15, ""}};
  board->GetLeaderboardClick();
  EXPECT_TRUE(Rows().empty()) << "nothing until the board is ready";

  TVXLeaderboard::getSuccessLeaderboard = true;
  board->GetLeaderboardClick();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1", "2", "gap", "5"}));
  ASSERT_EQ(TraceEvents("leaderboard_rows").size(), 1u);
  EXPECT_EQ(TraceEvents("leaderboard_rows")[0]["rows"], nlohmann::json::parse(R"([1, 2, "gap", 5])"));

  // Opening again keeps the rows built.
  board->GetLeaderboardClick();
  // Letting a frame pass would also reveal rows that the second opening added or removed late.
  Step();
  EXPECT_EQ(Rows().size(), 4u);
}

TEST_F(LeaderboardPanelTest, RowLooksByPlaceAndPlayer) {
  // Matches the id of the fourth leader, which makes that row the player's own.
  TarvexSDK::Core::ZelvorPlayerPrefs::PlayerId(77);
  DataLeaderboard::lstLeader = {{"first", 1, 10, 1, ""},
                                {"second", 2, 9, 2, ""},
                                {"third", 3, 8, 3, ""},
                                {"fourth", 4, 7, 77, ""},
                                {"ABCDEFGHIJKLMN", 5, 6, 5, ""},
                                {"ABCDEFGHIJKLM", 6, 5, 6, ""}};
  TVXLeaderboard::getSuccessLeaderboard = true;
  board->GetLeaderboardClick();
  struct Case {
    int row;
    bool cup;
    const char* cupSprite;
    const char* background;
    const char* name;
  };
  // Backgrounds alternate between "panel" and "ui_panel" by row, except that the player's row is
  // green whatever its turn. Only the first two places show a cup. Names are put in capitals; 14
  // letters are cut to 11 plus dots, while 13 still fit whole.
  for (const Case& c : {Case{0, true, "cup_gold", "panel", "FIRST"},
                        Case{1, true, "cup_silver", "ui_panel", "SECOND"},
                        Case{2, false, nullptr, "panel", "THIRD"},
                        Case{3, false, nullptr, "button_green", "FOURTH"},
                        Case{4, false, nullptr, "panel", "ABCDEFGHIJK..."},
                        Case{5, false, nullptr, "ui_panel", "ABCDEFGHIJKLM"}}) {
    InitElementLeaderboard& row = Row(c.row);
    EXPECT_EQ(row.imgCup->gameObject()->activeSelf(), c.cup) << c.row;
    if (c.cupSprite) {
      EXPECT_EQ(row.imgCup->sprite, c.cupSprite) << c.row;
    }
    EXPECT_EQ(row.panelBG->sprite, c.background) << c.row;
    EXPECT_EQ(row.txtName->text, c.name) << c.row;
  }
}

TEST_F(LeaderboardPanelTest, LoginButtonStaysGreyAfterALogin) {
  board->GetLeaderboardClick();
  EXPECT_EQ(board->btnFB->GetComponent<engine::Image>()->color, engine::Color::white());
  engine::PlayerPrefs::SetInt("succes", 1);
  // The colour is set when the panel is opened, so the stored flag shows only after another click.
  board->GetLeaderboardClick();
  EXPECT_EQ(board->btnFB->GetComponent<engine::Image>()->color, (engine::Color{0.3f, 0.3f, 0.3f, 1.0f}));
}

TEST(LeaderboardAvatarTest, OnlyHttpsAddressesAreFetched) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // The scheme alone separates the first two cases. An https address with nothing after the scheme
  // is refused, as are an empty text and a bare number.
  for (const Case& c : {Case{"https://cdn.example.net/a.png", true}, Case{"http://cdn.example.net/a.png", false},
                        Case{"file:///etc/passwd", false}, Case{"https://", false}, Case{"", false},
                        Case{"23", false}}) {
    EXPECT_EQ(InitElementLeaderboard::AvatarAddressAllowed(c.url), c.allowed) << c.url;
  }
}

}  // namespace
