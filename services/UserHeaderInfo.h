#pragma once
// The header the maker's analytics channel would send with each batch; nothing builds one yet.
#include <string>

struct UserHeaderInfo {
  int PLayerID = 0;
  int SessionID = 0;
  int EngageDay = 0;
  int DayFromInstall = 0;
  int Level = 0;
  std::string Source;
};
