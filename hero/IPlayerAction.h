#pragma once
// Observer of the hero: respawns and secret-area travel (the follow camera listens).

class IPlayerAction {
 public:
  virtual ~IPlayerAction() = default;
  // Place in the hero's observer list, smaller first.
  virtual int pOrder() = 0;
  virtual void onReSpawn() = 0;
  virtual void onMoveForward() = 0;
  virtual void onMoveBackward() = 0;
  virtual void onSitDown() = 0;
  virtual void onStartJump() = 0;
  virtual void onStartSwim() = 0;
  virtual void onEnterTeleportPortal() = 0;
  virtual void onExitTeleportPortal() = 0;
  virtual void onDie() = 0;
};
