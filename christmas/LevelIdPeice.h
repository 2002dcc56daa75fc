#pragma once
// The gift-piece marker of an event level: which piece the level awards (-1: none) and whether
// that piece completes its gift.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class LevelIdPeice final : public engine::Component {
 public:
  static inline engine::Handle<LevelIdPeice> instance;

  int id = -1;
  bool finishPice = false;
  int idItem = -1;

  void Fields(engine::FieldVisitor& f) override {
    f("id", id);
    f("finishPice", finishPice);
    f("idItem", idItem);
  }
  void Awake() override { instance = this; }
};
