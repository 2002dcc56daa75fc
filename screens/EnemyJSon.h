#pragma once
// One row of the mission table: the two enemies to beat in a level and how many of each.
#include <string>

struct EnemyJSon {
  int level = 0;
  std::string nameM1;
  int quantityM1 = 0;
  std::string nameM2;
  int quantityM2 = 0;
};
