/*
 * Names the fields of the shop records and of the table holding them; the record codecs use these
 * visitors for both reading and writing.
 */
#include "economy/ItemInfo.h"

void ItemInfo::Item::Fields(engine::FieldVisitor& f) {
  f("id", id);
  f("name", name);
  f("score", score);
  f("coin", coin);
}

void ItemInfo::ItemBuyFlower::Fields(engine::FieldVisitor& f) {
  f("id", id);
  f("coin", coin);
  f("indexIncreased", indexIncreased);
}

void ItemInfo::ItemBuyMush::Fields(engine::FieldVisitor& f) {
  f("id", id);
  f("coin", coin);
  f("indexIncreased", indexIncreased);
}

void ItemInfo::ItemBuyRevive::Fields(engine::FieldVisitor& f) {
  f("id", id);
  f("coin", coin);
  f("indexIncreased", indexIncreased);
}

// The nested records need their FieldCodec specialisations, so a new record type needs one too.
void ItemInfo::Fields(engine::FieldVisitor& f) {
  f("lstItem", lstItem);
  f("itemFlower", itemFlower);
  f("itemMush", itemMush);
  f("revive", revive);
}
