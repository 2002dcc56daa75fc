#pragma once
// The built game run headless for a test: a data directory of the test's own and the placeholder
// settings, whatever the environment says; and its trace read back.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/Subprocess.h"

namespace support {

inline ProcessResult RunHeadless(const std::filesystem::path& dataDir, std::vector<std::string> args) {
  std::vector<std::string> all{"--headless", "--data-dir", dataDir.string(), "--settings",
                               std::string(BRUMO_ASSETS_DIR) + "/settings/default.json"};
  all.insert(all.end(), std::make_move_iterator(args.begin()), std::make_move_iterator(args.end()));
  return RunProcess(BRUMO_EXE, all);
}

// One JSON value per line.
inline std::vector<nlohmann::json> ReadTrace(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

}  // namespace support
