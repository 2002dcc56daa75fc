#pragma once
// The stars a finished level earns by its score: 1 above 5 % of the attainable score, 2 from
// 40 %, 3 from 70 %. The level template's own rating (MapLevel) takes this over once it exists;
// until then the finish reads the attainable score set here.
struct FinishRating {
  // The level's attainable score; 0 or less rates every finish 0 stars.
  static inline int totalScore = 0;
  static int StarLevel(float score);
};
