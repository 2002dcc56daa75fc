#pragma once
// The menu's reminder dots: the daily reward not yet claimed today, free gifts still to take.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class Notify final : public engine::Component {
 public:
  static inline engine::Handle<Notify> instance;
  static constexpr int kFreeGifts = 5;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;

 private:
  engine::Handle<engine::GameObject> objNotiDaily, objNotiFreeGift;
};
