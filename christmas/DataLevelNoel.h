#pragma once
// The Christmas series' level data that other folders read.

class DataLevelNoel final {
 public:
  DataLevelNoel() = delete;

  // Highest Christmas level the developers' unlock button may raise the series to.
  static inline int levelUpdate = 41;
};
