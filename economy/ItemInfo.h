#pragma once
// The shop's item table, filled in the scene: the collectible records whose scores the hero's
// pick-ups add, and the prices of the mushroom, the fire flower and the revive with their step
// per ten unlocked levels. The shop owns the rest of the table (packs, the hidden-block hint).
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class ItemInfo final : public engine::Component {
 public:
  struct Item {
    int id = 0;
    std::string name;
    int score = 0;
    int coin = 0;
    void Fields(engine::FieldVisitor& f);
  };
  // A priced item: `coin` is what the shop charges, `indexIncreased` the step per ten levels.
  struct ItemBuyFlower {
    int id = 0;
    int coin = 0;
    int indexIncreased = 0;
    void Fields(engine::FieldVisitor& f);
  };
  struct ItemBuyMush {
    int id = 0;
    int coin = 0;
    int indexIncreased = 0;
    void Fields(engine::FieldVisitor& f);
  };
  struct ItemBuyRevive {
    int id = 0;
    int coin = 0;
    int indexIncreased = 0;
    void Fields(engine::FieldVisitor& f);
  };

  // Entry 0 is the coin, entry 2 the diamond.
  std::vector<Item> lstItem;
  ItemBuyFlower itemFlower;
  ItemBuyMush itemMush;
  ItemBuyRevive revive;

  void Fields(engine::FieldVisitor& f) override;
};

namespace engine {

// The records read and write as objects of their fields; an unknown field is an error.
template <class Record>
struct ItemInfoRecordCodec {
  static bool Read(const nlohmann::json& j, Record& value, LoadContext& ctx) {
    const int errorsBefore = ctx.ErrorCount();
    Record read = value;
    ReadFields(read, j, ctx, "ItemInfo record");
    if (ctx.ErrorCount() != errorsBefore) return false;
    value = std::move(read);
    return true;
  }
  static nlohmann::json Write(const Record& value, WriteContext& ctx) {
    Record copy = value;
    return WriteFields(copy, ctx);
  }
};

template <>
struct FieldCodec<ItemInfo::Item> : ItemInfoRecordCodec<ItemInfo::Item> {};
template <>
struct FieldCodec<ItemInfo::ItemBuyFlower> : ItemInfoRecordCodec<ItemInfo::ItemBuyFlower> {};
template <>
struct FieldCodec<ItemInfo::ItemBuyMush> : ItemInfoRecordCodec<ItemInfo::ItemBuyMush> {};
template <>
struct FieldCodec<ItemInfo::ItemBuyRevive> : ItemInfoRecordCodec<ItemInfo::ItemBuyRevive> {};

}  // namespace engine
