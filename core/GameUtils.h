#pragma once
// Level-number tables per map kind and the classification of a level by them. The level templates
// carry their own map kinds, so nothing in the game calls CheckMap; the tables stay as a reference.
#include <array>
#include <span>

class GameUtils final {
 public:
  GameUtils() = delete;

  // Some numbers stand in two tables of the same field (37, 38), and 109 twice in map_ghost_caslte.
  static constexpr std::array<int, 45> hiddenMap{1,  2,  3,  5,  8,  9,  11, 12, 14, 15, 21, 24, 25, 26, 29,
                                                 31, 32, 36, 37, 38, 42, 43, 44, 46, 49, 52, 56, 57, 59, 61,
                                                 62, 63, 71, 72, 76, 81, 82, 86, 91, 92, 97, 102, 105, 106, 93};
  static constexpr std::array<int, 20> underWaterMap{7,  18, 19, 28, 33, 34, 47, 48, 54, 58,
                                                     64, 68, 73, 79, 83, 84, 94, 99, 103, 109};
  static constexpr std::array<int, 17> skyMap{6, 13, 22, 27, 35, 39, 41, 51, 65, 67, 75, 77, 85, 89, 101, 107, 95};
  static constexpr std::array<int, 18> underHiddenMap{4,  16, 53, 55, 23, 37, 38, 45, 66,
                                                      69, 74, 78, 87, 88, 96, 98, 104, 108};
  static constexpr std::array<int, 11> bossMap{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
  static constexpr std::array<int, 18> map_spring{1, 2, 3, 4, 5, 6, 7, 8, 9, 31, 32, 36, 37, 38, 35, 39, 33, 34};
  static constexpr std::array<int, 18> map_winter{23, 21, 22, 24, 25, 26, 27, 28, 29,
                                                  81, 82, 85, 86, 89, 83, 84, 87, 88};
  static constexpr std::array<int, 18> map_desert{11, 12, 13, 14, 15, 16, 17, 18, 19,
                                                  51, 52, 53, 54, 55, 56, 57, 58, 59};
  static constexpr std::array<int, 0> ma_lavacave{};
  static constexpr std::array<int, 18> map_dungoen{42, 43, 44, 45, 46, 41, 47, 48, 49,
                                                   61, 62, 63, 64, 65, 66, 67, 68, 69};
  static constexpr std::array<int, 19> map_ghost_caslte{71,  72,  73,  78,  79,  75,  76,  77,  74, 101,
                                                        102, 105, 103, 106, 107, 109, 104, 108, 109};
  static constexpr std::array<int, 9> map_ghost_caslte_wedding{91, 92, 97, 95, 93, 94, 98, 96, 99};

  static bool CheckContentArray(std::span<const int> array, int number);
  // Writes GameData::typeMap and typeUnderMap on every table that holds `map`, in a fixed
  // order, so a later match overrides an earlier one; a field without a match keeps its value.
  static void CheckMap(int map);
};
