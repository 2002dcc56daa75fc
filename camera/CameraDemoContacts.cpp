/*
 * Plays two hero contacts for the camera demo. The arena trigger asks the follow camera to frame
 * its own position, once. Each pipe spot watches for the moment the hero sits down on it, then
 * moves him to `exitTo` between the portal's enter and exit calls. All pipe spots share the frame
 * number of the last journey.
 */
#include "camera/CameraDemoContacts.h"

#include <cmath>
#include <cstdint>

#include "camera/CameraFollow.h"
#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
// The frame of the last pipe journey: a hero landing on another spot in that frame stays there.
std::uint64_t lastJourneyFrame = UINT64_MAX;
}  // namespace

void CameraDemoArena::OnTriggerEnter2D(engine::Collider2D* other) {
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  CameraFollow* camera = CameraFollow::Instance.Get();
  if (met_ || !other || !hero || !camera || other->gameObject() != hero->gameObject()) return;
  met_ = true;
  // The hero's own contact may have framed it already in this step.
  if (camera->stop) return;
  const engine::Vector3 p = transform()->position();
  camera->SetCamMeetBoss({p.x, p.y});
}

void CameraDemoPipe::Fields(engine::FieldVisitor& f) {
  f("exitTo", exitTo);
  f("halfSize", halfSize);
  f("intoSecretArea", intoSecretArea);
}

void CameraDemoPipe::LateUpdate() {
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  if (!hero) return;
  const bool sitting = hero->isSit;
  // True just in the frame the sitting begins. `wasSitting_` is updated before the returns below,
  // so a hero who stays seated does not travel again.
  const bool satDown = sitting && !wasSitting_;
  wasSitting_ = sitting;
  if (!satDown || lastJourneyFrame == engine::Time::frameCount()) return;
  const engine::Vector3 spot = transform()->position();
  const engine::Vector3 at = hero->playerPosition();
  // With the default half size of 0.6 by 1, a hero 0.5 to the side travels and one 0.7 to the side
  // does not.
  if (std::fabs(at.x - spot.x) > halfSize.x || std::fabs(at.y - spot.y) > halfSize.y) return;
  engine::Transform* to = exitTo.Get();
  if (!to) {
    engine::Debug::LogError("CameraDemoPipe '" + gameObject()->name + "': no exitTo");
    return;
  }
  lastJourneyFrame = engine::Time::frameCount();
  hero->onEnterTeleportPortal();
  hero->SetPlayerPosition(to->position());
  if (engine::Rigidbody2D* body = hero->rig2d.Get()) body->velocity = {0.0f, 0.0f};
  // Set before the exit call, so whatever reads it during that call finds the new area.
  GameData::inSecretMap = intoSecretArea;
  hero->onExitTeleportPortal();
}
