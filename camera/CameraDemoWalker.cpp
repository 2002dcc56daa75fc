/*
 * Moves the demo hero from the buttons or a timed walk to the right. The same update frames the
 * arena once he reaches the trigger's x, and lets "down" switch him between the main map and the
 * secret area.
 */
#include "camera/CameraDemoWalker.h"

#include "camera/CameraFollow.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"

void CameraDemoWalker::Fields(engine::FieldVisitor& f) {
  f("speed", speed);
  f("autoWalkSeconds", autoWalkSeconds);
  f("arenaTrigger", arenaTrigger);
  f("secretAreaDrop", secretAreaDrop);
}

void CameraDemoWalker::Update() {
  float dir = 0.0f;
  if (walked_ < autoWalkSeconds) {
    walked_ += engine::Time::deltaTime();
    dir = 1.0f;
  }
  // The buttons override the timed walk, and left wins when both are held because it is tested
  // last.
  if (engine::Input::GetButton("right")) dir = 1.0f;
  if (engine::Input::GetButton("left")) dir = -1.0f;
  if (engine::Rigidbody2D* body = GetComponent<engine::Rigidbody2D>()) {
    // Sets x alone, leaving the body's vertical speed as it is; without a body the step below is
    // scaled by the frame time instead.
    body->velocity.x = dir * speed;
  } else {
    transform()->Translate({dir * speed * engine::Time::deltaTime(), 0.0f, 0.0f});
  }

  BrumoPlayerController* hero = GetComponent<BrumoPlayerController>();
  CameraFollow* camera = CameraFollow::Instance.Get();
  // Compares x only, so his height does not matter, and `arenaMet_` keeps the framing to one time.
  if (engine::Transform* trigger = arenaTrigger.Get(); trigger && camera && !arenaMet_ &&
                                                       transform()->position().x >= trigger->position().x) {
    arenaMet_ = true;
    camera->SetCamMeetBoss(trigger->position());
  }
  if (engine::Input::GetButtonDown("down") && hero) {
    // In or out of the secret area, as a pipe would take him.
    engine::Vector3 to = returnPos_;
    // On the way in his position is remembered; on the way out `to` already holds it.
    if (!inSecretArea_) {
      returnPos_ = transform()->position();
      if (engine::Transform* drop = secretAreaDrop.Get()) to = drop->position();
    }
    inSecretArea_ = !inSecretArea_;
    hero->SetPlayerPosition(to);
    hero->onExitTeleportPortal();
  }
}
