#pragma once
// One parallax layer behind the level: its child tiles stand side by side, and the layer follows a
// share of the camera's movement, wrapping one tile at a time so it never runs out.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class ParallaxBg final : public engine::Component {
 public:
  // Scene data.
  float lengthBG = 0.0f;
  float startPos = 0.0f;
  engine::Handle<engine::GameObject> cam;
  // 0 keeps the layer fixed in the world, 1 fixed on the screen.
  float parrallaxEffect = 0.5f;
  std::vector<engine::Handle<engine::Transform>> childBg;
  bool pause = false;
  bool FollowVertical = false;

  // Puts the picture on every tile and takes the tile width from the first one.
  void InitBacgroundImage(const std::string& image);
  // Lines the tiles up from one tile left of the layer's origin and restarts the wrap at the camera.
  void ResetBgPosition();
  void hideBg();
  void showBg();

  void Fields(engine::FieldVisitor& f) override;
  void Update() override;

 private:
  engine::Vector3 cachedPosition;
};
