#include "hero/BrumoPlayerController.h"

#include <algorithm>

#include "core/GameData.h"
#include "platform/engine/GameObject.h"

// Least form until the hero lands: placement, hats and the observer list.

void BrumoPlayerController::Fields(engine::FieldVisitor& f) { f("hiddenMap", hiddenMap); }

void BrumoPlayerController::Awake() { Instance = this; }
void BrumoPlayerController::Start() {}
void BrumoPlayerController::Update() {}
void BrumoPlayerController::FixedUpdate() {}
void BrumoPlayerController::OnDestroy() {}

engine::Vector3 BrumoPlayerController::playerPosition() const { return transform()->position(); }
void BrumoPlayerController::SetPlayerPosition(engine::Vector3 p) { transform()->SetPosition(p); }
void BrumoPlayerController::ResetPlayerPos() { SetPlayerPosition(GameData::vPosStart); }
void BrumoPlayerController::SetHatNormal() {}
void BrumoPlayerController::SetHatBomb() {}
bool BrumoPlayerController::InUnderWaterMap() { return GameData::inSecretMap && GameData::typeUnderMap == 2; }
engine::GameObject* BrumoPlayerController::GetPooledObject() { return nullptr; }

void BrumoPlayerController::AddIPlayerAction(IPlayerAction* playerAction) {
  _playerActions.push_back(playerAction);
  std::stable_sort(_playerActions.begin(), _playerActions.end(),
                   [](IPlayerAction* a, IPlayerAction* b) { return a->pOrder() < b->pOrder(); });
}
void BrumoPlayerController::RemoveIPlayerAction(IPlayerAction* playerAction) {
  auto it = std::find(_playerActions.begin(), _playerActions.end(), playerAction);
  if (it != _playerActions.end()) _playerActions.erase(it);
}
void BrumoPlayerController::onReSpawn() { for (auto* a : std::vector(_playerActions)) a->onReSpawn(); }
void BrumoPlayerController::onMoveForward() { for (auto* a : std::vector(_playerActions)) a->onMoveForward(); }
void BrumoPlayerController::onMoveBackward() { for (auto* a : std::vector(_playerActions)) a->onMoveBackward(); }
void BrumoPlayerController::onSitDown() { for (auto* a : std::vector(_playerActions)) a->onSitDown(); }
void BrumoPlayerController::onStartJump() { for (auto* a : std::vector(_playerActions)) a->onStartJump(); }
void BrumoPlayerController::onStartSwim() { for (auto* a : std::vector(_playerActions)) a->onStartSwim(); }
void BrumoPlayerController::onEnterTeleportPortal() {
  for (auto* a : std::vector(_playerActions)) a->onEnterTeleportPortal();
}
void BrumoPlayerController::onExitTeleportPortal() {
  for (auto* a : std::vector(_playerActions)) a->onExitTeleportPortal();
}
void BrumoPlayerController::onDie() { for (auto* a : std::vector(_playerActions)) a->onDie(); }

void BrumoPlayerController::PlayerMoveLeft() {
  if (playerState != PlayerState::MOVE_TO_CASTE) playerState = PlayerState::MOVE_LEFT;
}
void BrumoPlayerController::PlayerMoveRight() {
  if (playerState != PlayerState::MOVE_TO_CASTE) playerState = PlayerState::MOVE_RIGHT;
}
void BrumoPlayerController::MovePlayer(float) {}
void BrumoPlayerController::MrOnPointerDown() {}
void BrumoPlayerController::MrOnPointerUp() {}
void BrumoPlayerController::Sit_ButtonDown() {}
void BrumoPlayerController::Sit_ButtonUp() {}
void BrumoPlayerController::PlayerSit(bool) {}
void BrumoPlayerController::PlayerFly() {}
void BrumoPlayerController::JumpEnemy() {}
void BrumoPlayerController::JumpEnemyStone() {}
void BrumoPlayerController::ForceJumpEnemy() {}
void BrumoPlayerController::JumpTrampoline() {}
engine::Coroutine BrumoPlayerController::CheckShootAgain() { co_return; }
void BrumoPlayerController::Shoot() {}
void BrumoPlayerController::CheckDownEnemy(engine::GameObject*) {}
