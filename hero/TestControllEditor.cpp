/*
 * Turns arrow keys and direct left or right calls into the hero's speed, state and animation. The
 * methods that need the hero call Take first, so they also work before Start. ArrowKeys goes
 * through the hero's own MovePlayer, while MoveLeft and MoveRight set the body's speed here;
 * MoveCancel stops him.
 */
#include "hero/TestControllEditor.h"

#include <cmath>
#include <string>

#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "hero/PlayerAnimatiorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"

void TestControllEditor::Fields(engine::FieldVisitor&) {}

void TestControllEditor::Start() { Take(); }

// MoveCancel may come before the first frame (a death in the first frame of a level).
void TestControllEditor::Take() {
  // Only empty handles are looked up. The hero comes first because the animator is taken from him.
  if (!brumoControll) brumoControll = GetComponent<BrumoPlayerController>();
  if (!animator && brumoControll) animator = brumoControll->animator;
  if (!rig2d) rig2d = GetComponent<engine::Rigidbody2D>();
}

void TestControllEditor::Update() {}

void TestControllEditor::MoveCancel() {
  Take();
  // Forces NORMAL whatever the state was; a caller that wants another state must set it
  // afterwards, as PlayerDie::Die does.
  if (brumoControll) brumoControll->playerState = BrumoPlayerController::PlayerState::NORMAL;
  // Only the sideways speed is cleared, so a jump or fall goes on.
  if (rig2d) rig2d->velocity.x = 0.0f;
  if (animator) {
    animator->SetSpeed(0.0f);
    animator->EnableSitDown(false);
  }
}

void TestControllEditor::ArrowKeys() {
  Take();
  if (!brumoControll) return;
  using engine::Input;
  using engine::KeyCode;
  if (Input::GetKey(KeyCode::DownArrow)) {
    checkTestControll = true;
    brumoControll->onSitDown();
  }
  // Left wins while both keys are held.
  if (Input::GetKey(KeyCode::LeftArrow)) {
    checkTestControll = true;
    brumoControll->MovePlayer(-1.0f);
  } else if (Input::GetKey(KeyCode::RightArrow)) {
    checkTestControll = true;
    brumoControll->MovePlayer(1.0f);
  }
  // Comes after the movement so that the stop wins on the frame of the release, even if the other
  // arrow is still held.
  if (Input::GetKeyUp(KeyCode::LeftArrow) || Input::GetKeyUp(KeyCode::RightArrow)) {
    checkTestControll = false;
    MoveCancel();
  }
}

void TestControllEditor::MoveSideways(float sign) {
  Take();
  BrumoPlayerController* hero = brumoControll.Get();
  if (hero == nullptr) return;
  PlayerAnimatiorController* anim = animator.Get();
  // A sitting hero gets no new speed; only his pose and state are renewed.
  if (hero->isSit) {
    if (anim != nullptr) anim->EnableSitDown(true);
    hero->playerState = BrumoPlayerController::PlayerState::SIT_DOWN;
    return;
  }
  const bool underWater = BrumoPlayerController::InUnderWaterMap();
  if (engine::Rigidbody2D* body = rig2d.Get(); body != nullptr) {
    if (underWater) {
      // Per-frame speeds, as the editor control had them.
      const float perFrame = GameData::playerHasMush ? 65.0f : 50.0f;
      // At 1/60 second per frame this gives 1.25 without the mushroom and 1.625 with it.
      body->velocity.x = sign * engine::Time::deltaTime() * 1.5f * perFrame;
    } else {
      body->velocity.x = sign * hero->speed;
    }
  }
  if (anim == nullptr) return;
  // He swims only off the ground; standing on the bottom he uses the walking animation.
  if (underWater && !hero->grounded) {
    anim->EnableSwim(true);
    anim->SetSpeed(0.0f);
  } else if (underWater) {
    anim->EnableSwim(false);
    anim->SetSpeed(1.0f);
  } else {
    anim->SetSpeed(1.0f);
  }
}

void TestControllEditor::MoveLeft() { MoveSideways(-1.0f); }
void TestControllEditor::MoveRight() { MoveSideways(1.0f); }

void TestControllEditor::Flip(int) {
  auto& scale = transform()->localScale;
  // `scale` is a reference, so the test below sees the flipped value: going from 1 to -1 stores
  // "-", and the next flip stores an empty string.
  scale.SetX(-scale.x);
  Take();
  if (BrumoPlayerController* hero = brumoControll.Get(); hero != nullptr) {
    hero->_strMinus = scale.x < 0.0f ? std::string("-") : std::string();
  }
}
