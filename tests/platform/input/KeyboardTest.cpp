// Keys, their buttons, the back key and touches, as the input step applies them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

using support::GameTest;

class KeyboardTest : public GameTest {};

TEST_F(KeyboardTest, KeysPressTheirButtonsUntilTheLastKeyIsUp) {
  // Presses and releases take effect with the next Step, so each check below reads the state of
  // the frame just run.
  Input::PressKey(KeyCode::A);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetButtonDown("left"));
  Input::PressKey(KeyCode::LeftArrow);  // both hold "left"
  Step();
  // The button was already held through A, so a second key for it is no new press.
  EXPECT_FALSE(Input::GetButtonDown("left"));
  Input::ReleaseKey(KeyCode::A);
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
  // A is up, but the arrow key still holds the button. Only when the last key goes does
  // GetButtonUp report it.
  EXPECT_TRUE(Input::GetButton("left"));
  Input::ReleaseKey(KeyCode::LeftArrow);
  Step();
  EXPECT_TRUE(Input::GetButtonUp("left"));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(KeyboardTest, DefaultBindingsFollowTheDesktopControls) {
  const std::pair<KeyCode, const char*> bindings[] = {
      {KeyCode::LeftArrow, "left"}, {KeyCode::A, "left"},     {KeyCode::RightArrow, "right"}, {KeyCode::D, "right"},
      {KeyCode::DownArrow, "down"}, {KeyCode::S, "down"},     {KeyCode::Space, "jump"},       {KeyCode::W, "jump"},
      {KeyCode::X, "shoot"},        {KeyCode::J, "shoot"},    {KeyCode::Escape, "back"},
  };
  for (const auto& [key, button] : bindings) {
    EXPECT_THAT(Input::ButtonsOfKey(key), ::testing::ElementsAre(button)) << Input::KeyName(key);
  }
  // Unbinding cuts the link to the button only. The key itself can still be read, and "jump" now
  // comes from the arrow key pressed in the same frame.
  Input::UnbindKey(KeyCode::W);
  Input::BindKey(KeyCode::UpArrow, "jump");
  Input::PressKey(KeyCode::W);
  Input::PressKey(KeyCode::UpArrow);
  Step();
  EXPECT_TRUE(Input::GetKey(KeyCode::W));
  EXPECT_TRUE(Input::GetButtonDown("jump"));
  EXPECT_EQ(Input::KeyFromName("Escape"), KeyCode::Escape);
  EXPECT_EQ(Input::KeyFromName("F12"), KeyCode::F12);
  // KeyFromName returns an empty result for a name it doesn't know.
  EXPECT_FALSE(Input::KeyFromName("Hyper"));
}

TEST_F(KeyboardTest, TheBackButtonIsTheEscapeKeyBothWays) {
  // The tap lasts one frame, so the key goes down in the first Step and comes up in the second.
  Tap("back");  // a script's or a phone's back
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  Input::PressKey(KeyCode::Escape);  // a keyboard's Escape
  Step();
  EXPECT_TRUE(Input::GetButtonDown("back"));
}

TEST_F(KeyboardTest, TouchesHavePhasesAndTheFirstDrivesThePointer) {
  Input::TouchDown(3, 10, 20);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::mouseFollowsTouch());
  Input::TouchDown(4, 500, 500);
  Input::TouchMove(3, 15, 20);
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The move since the last frame: x went from 10 to 15, y stayed at 20.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(Input::mousePosition(), Vector3(15, 20, 0));  // the second finger doesn't move it
  Input::TouchUp(3, 15, 20);
  Step();
  // An ended touch stays in the list for the one frame that reports it and is removed in the next.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  // Finger 4 moved from index 1 to index 0. The index is only a place in the list; fingerId is
  // what identifies a finger over time.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::Click(1, 1);  // a real pointer again
  Step();
  EXPECT_FALSE(Input::mouseFollowsTouch());
}

TEST_F(KeyboardTest, SdlEventsComeInFlippedToTheScreensOriginAndCloseQuits) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 20;
  SdlInput::Handle(e, 1280, 720);
  // SDL_Event is a union, so it is cleared between events to keep fields of the last one from
  // being read as part of the next.
  e = SDL_Event{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_SPACE;
  SdlInput::Handle(e, 1280, 720);
  e.key.repeat = 1;  // held keys repeat; only the first counts
  SdlInput::Handle(e, 1280, 720);
  e = SDL_Event{};
  e.type = SDL_MOUSEBUTTONDOWN;  // made up by SDL from a touch: left out
  e.button.which = SDL_TOUCH_MOUSEID;
  e.button.button = SDL_BUTTON_RIGHT;
  SdlInput::Handle(e, 1280, 720);
  e = SDL_Event{};
  e.type = SDL_FINGERDOWN;
  // SDL's ids can be large. The input side numbers fingers itself, which is why this one is
  // expected as 0.
  e.tfinger.fingerId = 987654321;
  // SDL gives finger positions as fractions of the window, measured from the top left.
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.25f;
  SdlInput::Handle(e, 1280, 720);
  Step();
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetButtonDown("jump"));
  // The right button was pressed only by the event that carries SDL's touch mouse id, so it must
  // not count.
  EXPECT_FALSE(Input::GetMouseButton(1));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  // x is 0.5 * 1280 = 640. y is flipped to count from the bottom: (1 - 0.25) * 720 = 540.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(640, 540));
  e = SDL_Event{};
  e.type = SDL_QUIT;
  SdlInput::Handle(e, 1280, 720);
  EXPECT_TRUE(engine.QuitRequested());
  // SdlInput is used without an object, so what it remembers between events would otherwise carry
  // over to later tests.
  SdlInput::Reset();
}

}  // namespace
}  // namespace engine
