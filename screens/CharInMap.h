#pragma once
// A character standing in some levels who offers the reward roulette for a rewarded video.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class CharInMap final : public engine::Component {
 public:
  static inline engine::Handle<CharInMap> instance;

  // Speech box (the roulette hides it), the video-failure notice, the highlight near the hero.
  engine::Handle<engine::GameObject> boxText, txtNotVideo, particle;

  void ClickButtonWatchAds();

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;

 private:
  bool asking = false;
};
