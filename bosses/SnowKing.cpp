/*
 * Adds the two icicle fields to those the boss base visits.
 */
#include "bosses/SnowKing.h"

void SnowKing::Fields(engine::FieldVisitor& f) {
  BossBase::Fields(f);
  f("fall", fall);
  f("trapIce", trapIce);
}
