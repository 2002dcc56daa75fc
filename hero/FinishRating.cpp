/*
 * Rates a score by its share of totalScore: of 1000 attainable points, 700 earn 3 stars, 400 earn
 * 2, 51 earn 1 and exactly 50 earn none.
 */
#include "hero/FinishRating.h"

int FinishRating::StarLevel(float score) {
  if (totalScore <= 0) return 0;
  const float share = score / static_cast<float>(totalScore);
  if (share >= 0.7f) return 3;
  if (share >= 0.4f) return 2;
  if (share > 0.05f) return 1;
  return 0;
}
