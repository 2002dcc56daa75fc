#pragma once
// The level progress bar: how far the hero has come from the start to the finish, counting the
// run through a secret area on the way.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class ProcessUI final : public engine::Component {
 public:
  engine::Handle<engine::Image> imgProcessFill;
  // The marker moved along the bar.
  engine::Handle<engine::RectTransform> imgPlayer;
  engine::Handle<engine::Image> imgProcess;
  engine::Handle<engine::Text> txtProcess;

  // The level's geometry the bar is measured on.
  struct Track {
    int typeMap = 0;
    int typeUnderMap = 0;
    float posStartX = 0.0f;
    float finish = 0.0f;
    float enterX = 0.0f, exitX = 0.0f, fallDownX = 0.0f, spawnX = 0.0f;
  };
  // Length of the run to the finish, 0 when the level has no finish to measure to.
  static float TotalDistance(const Track& track);
  // 1: no secret area on the way, hero outside; 2: the way runs through a secret area; 0 otherwise.
  static int Environment(const Track& track, bool heroInSecretArea);
  // Progress from 0 to 1 for the hero at `heroX`; `last` is kept where nothing can be said.
  static float Progress(const Track& track, int environment, float total, float heroX, bool heroInSecretArea, float last);

  // Places the fill and the marker at the current progress.
  void SetProcess();
  float progress() const { return tempPos; }

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void FixedUpdate() override;

 private:
  bool ShouldSetText() const;
  void Place(float value);

  float posStart = -444.0f;
  float posEnd = -3.7f;
  float totatDistance = 0.0f;
  float finish = 0.0f;
  float tempPos = 0.0f;
  int environment = 1;
  Track track;
  engine::Handle<engine::Transform> cam;
};
