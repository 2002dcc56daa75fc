#pragma once
// One level button of the world map: its number or a lock, a castle on every tenth level, and
// the stars earned. A click hands the level to the map screen.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class MapScroll;

class GameLevel final : public engine::Component {
 public:
  std::string sprUnlock, sprNotYetUnlock, sprStarUnlock;
  int levelIndex = 0;
  engine::Handle<engine::Text> txtLevel;
  engine::Handle<engine::Image> castle;
  engine::Handle<engine::GameObject> objLock;
  engine::Handle<engine::GameObject> gStar1, gStar2, gStar3;

  void InitLevel(int lvIndex, MapScroll* screen);
  // The click: the map screen decides between the stars notice and the level start.
  void OnClick();
  // Redraws lock and stars from the stored progress.
  void CheckLock();
  void CheckStar();

  void Fields(engine::FieldVisitor& f) override;

 private:
  engine::Handle<MapScroll> obj;
  bool listening = false;
};
