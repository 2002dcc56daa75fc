#pragma once
// The level's parallax backdrop: picks the layers' pictures by the map kind when the level
// starts, blanks them in boss levels, and hides and shows the second layer for the secret areas.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class ParallaxBg;

class BackGroundManager final : public engine::Component {
 public:
  // One picture per parallax layer, in the layers' order.
  struct SpirteImage {
    std::string nameSprite;
    int id = 0;
    std::vector<std::string> imgBg;
    void Fields(engine::FieldVisitor& f);
  };

  static inline engine::Handle<BackGroundManager> Instance;
  static inline engine::Handle<BackGroundManager>& Instances = Instance;

  // Scene data.
  std::vector<SpirteImage> lst;
  engine::Handle<engine::Transform> cam;
  std::vector<engine::Handle<ParallaxBg>> bgList;
  engine::Vector2 currentCamPos;

  // The set of `lst` a map kind uses; -1 for kinds that keep the scene's pictures.
  static int SetForMapKind(int mapKind);

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Picks and lines up the layers for the level's map kind.
  void SetBG();
  // The hero went down a pipe into the secret area: the second parallax layer goes away.
  void HideParralaxBg();
  // The hero is back on the main map: the second parallax layer comes back under the camera.
  void ShowParralaxBg();

 private:
  ParallaxBg* Layer(std::size_t index) const;
};

template <>
struct engine::FieldCodec<BackGroundManager::SpirteImage> {
  static bool Read(const nlohmann::json& j, BackGroundManager::SpirteImage& value, LoadContext& ctx) {
    const int before = ctx.ErrorCount();
    ReadFields(value, j, ctx, "SpirteImage");
    return ctx.ErrorCount() == before;
  }
  static nlohmann::json Write(const BackGroundManager::SpirteImage& value, WriteContext& ctx) {
    return WriteFields(const_cast<BackGroundManager::SpirteImage&>(value), ctx);
  }
};
