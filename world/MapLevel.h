#pragma once
// The root of a level template: map kind, secret-area kind, attainable score and star rating.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class MapLevel final : public engine::Component {
 public:
  enum class TypeMap {
    MAP_WINTER = 5, MAP_SPRING = 6, BOSS_MAP = 7, MAP_DUNGOEN = 9, MAP_DESERT = 10, MAP_GHOST_CASTLE = 11,
    MAP_WEDDING_CASTLE = 12, MAP_WINTER_NOEL = 13
  };
  enum class TypeMapHidden { NONE_MAP = -2, UNDER_WATER_MAP = 2, UNDER_HIDDEN_MAP = 3, SKY_MAP = 4, HIDDEN_MAP = 8 };

  static inline engine::Handle<MapLevel> instance;

  int totalScore = 0;
  TypeMap typeMap = TypeMap::MAP_SPRING;
  TypeMapHidden mapHidden = TypeMapHidden::NONE_MAP;

  // 0 to 3 stars for a score: 1 above 5 % of the attainable score, 2 from 40 %, 3 from 70 %.
  int StarLevel(float score) const;
  // The attainable score of what the scene holds, added to the template's own value.
  void SumTotalScore();

  void Fields(engine::FieldVisitor& f) override {
    f("totalScore", totalScore);
    f("typeMap", typeMap);
    f("mapHidden", mapHidden);
  }
  void Awake() override { instance = this; }
  void Start() override { SumTotalScore(); }
};
