#pragma once
// The hero's travel through the pipes into and out of a secret area: he sinks into the entry pipe,
// the screen fades and he drops into the area from above; the exit pipe takes him back to the
// spawn pipe of the main map. The sky area's ride reuses the fade and the travel flags.
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace engine {
class Animator;
class BoxCollider2D;
class CircleCollider2D;
class Rigidbody2D;
}  // namespace engine
class BrumoPlayerController;
class MapBackGround;

class MapHidden final : public engine::Component {
 public:
  // How far the hero sinks into the entry pipe: deeper when big or shielded.
  static constexpr float kSinkSmall = 0.7f;
  static constexpr float kSinkBig = 1.0f;
  // Where the sink heads for, and the depth at which the hero is in the area at once.
  static constexpr float kSinkFloor = -5.45f;
  static constexpr float kArriveAtOnce = -5.42f;
  // A big or shielded hero stands this much higher on the spawn pipe.
  static constexpr float kRiseBig = 0.22f;

  engine::Handle<BrumoPlayerController> brumo;
  engine::Handle<engine::Rigidbody2D> rig2d;
  float curGravity = 0.0f;
  engine::Handle<engine::BoxCollider2D> box;
  engine::Handle<engine::CircleCollider2D> circle;
  // Scene data: the hero's body box, the fade panel, the area's backdrop, the shield picture.
  engine::Handle<engine::BoxCollider2D> body;
  engine::Handle<engine::Animator> animpanelChangeFade;
  engine::Handle<MapBackGround> hiddenMapBg;
  engine::Handle<engine::GameObject> imgStarPlayer;

  // Set by the pipe markers while the hero stands over the entry or the exit pipe.
  bool isMoveMap = false;
  bool isExitMap = false;
  // Top of the entry pipe the hero stands on, and his head height measured against it.
  float posYtrunk = 0.0f;
  float posYplayer = 0.0f;
  // The hero's head is inside the entry pipe: some enemies leave him alone.
  bool notDieSitDownTrunk = false;
  // The hero is sinking into or rising out of a pipe; the controls leave him alone meanwhile.
  bool checkSitSDowmTrunk = false;
  // A journey out of a secret area is under way; the swim step waits for it.
  bool check = false;
  // The hero has left the secret area through its exit in this scene.
  bool exitMapHidden = false;

  // The down button, every frame while it is held and the hero does not sit yet.
  void SitDown();
  // Shows the fade panel for its "FadeUI" animation, 2 s.
  void FadeUI();
  // The hero drawn in front of the scenery, or behind the pipes.
  void ShowPlayerImage();
  void HidePlayerImage();

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void FixedUpdate() override;

 private:
  void Enter();
  // Returns true when the sink took the hero deep enough to be in the area at once.
  bool Sink();
  void Arrive();
  void Exit();
  engine::Coroutine ExitJourney();
  engine::Coroutine HideFadePanel();
  // What every journey does to the hero at its start and its end.
  void HideForTravel();
  void ShowAfterTravel();
  void SetCollidersTrigger(bool trigger);
  void DrawPlayerOn(const char* sortingLayer, int bodyOrder);

  engine::Tween sinkTween_;
  engine::Tween exitTween_;
};
