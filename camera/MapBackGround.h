#pragma once
// The single backdrop picture of boss levels and secret areas (under water, underground, sky),
// drawn over the parallax layers while it shows.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Renderer;
}

class MapBackGround final : public engine::Component {
 public:
  static inline engine::Handle<MapBackGround> Instance;

  // Scene data: the pictures by name.
  std::string sprVillage;
  std::string sprIce;
  std::string sprBossMap;
  std::string sprUnderWatter;
  std::string sprHiddenMap;
  std::string sprSkyMap;
  std::vector<std::string> lstImgSpring;
  // The renderer that shows the picture (a sprite renderer or a backdrop strip).
  engine::Handle<engine::Renderer> img;

  // Shows the under-water or hidden-area picture by the level's secret-area kind.
  void ShowBgHiddenMap();
  // Shows the sky picture in a level whose secret area is the sky.
  void ShowBgSkyMap();
  void ShowBgBossMap();
  void ShowBgUnderWaterMap() {}
  const std::string& CurrentSprite() const { return sprCurrentMap; }

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void OnDestroy() override;

  // The picture a renderer shows; empty for a renderer that shows none.
  static std::string SpriteOf(const engine::Renderer* renderer);
  static void SetSprite(engine::Renderer* renderer, const std::string& sprite);

 private:
  void Show(const std::string& sprite);

  std::string sprCurrentMap;
  engine::Handle<engine::Transform> player;
};
