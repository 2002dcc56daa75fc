#include "world/MyController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

void MyController::Fields(engine::FieldVisitor& f) {
  f("isStart", isStart);
  f("speed", speed);
}

void MyController::Start() { rb2D = GetComponent<engine::Rigidbody2D>(); }

// A turn per frame, as the game was tuned, but held by the time scale so the bar stands still
// while the game is paused, a shop is open or an ad shows.
void MyController::LateUpdate() {
  engine::Rigidbody2D* body = rb2D.Get();
  if (!isStart || !body) return;
  body->MoveRotation(body->rotation() + speed * engine::Time::fixedDeltaTime() * engine::Time::timeScale());
}

// Nothing holds the hero here: standing on it he is carried by the physics like on any moving
// kinematic body; the ride is still told.
void MyController::OnCollisionEnter2D(engine::Collision2D& collision) { rider_.Touch(*this, collision.gameObject(), false); }

void MyController::OnCollisionExit2D(engine::Collision2D& collision) { rider_.Leave(*this, collision.gameObject()); }
