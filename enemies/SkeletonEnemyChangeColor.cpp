/*
 * Reads ghostColor a single time, at start, so changing it later has no effect; with both skeleton
 * handles empty nothing is tinted.
 */
#include "enemies/SkeletonEnemyChangeColor.h"

#include "platform/render/SkeletonAnimation.h"

void SkeletonEnemyChangeColor::Fields(engine::FieldVisitor& f) {
  f("skeletonAnimation", skeletonAnimation);
  f("skeletonTrackAnimation", skeletonTrackAnimation);
  f("ghostColor", ghostColor);
}

void SkeletonEnemyChangeColor::Start() {
  engine::SkeletonAnimation* skel = skeletonAnimation.Get();
  if (!skel) skel = skeletonTrackAnimation.Get();
  if (skel) skel->skeleton().tint = ghostColor;
}
