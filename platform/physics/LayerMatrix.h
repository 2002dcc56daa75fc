#pragma once
// The run's default layer collision matrix, from the "collisions" entry of
// assets/settings/layers.json:
//
//   {"8": "Player", "23": "Dead", "28": "Border",
//    "collisions": {"ignore": [["Dead", "Player"], [23, 12], ["Border", "*"]],
//                   "meet": [["Border", "Player"]]}}
//
// Layers are named or numbered, "*" is every layer. Every pair starts meeting; "ignore" switches
// its pairs off, then "meet" switches its pairs back on. Loading sets the whole matrix, so a run
// starts from the file's matrix whatever an earlier one switched.
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class LayerMatrix final {
 public:
  LayerMatrix() = delete;

  // The key of the matrix in the layer settings file.
  static constexpr std::string_view kKey = "collisions";

  // Sets every pair to meet, then applies the lists. Bad entries are logged errors that name
  // `fileLabel`; the good ones still apply. Returns the number of "ignore" entries applied.
  static int Apply(const nlohmann::json& collisions, std::string_view fileLabel);
  // Reads settings/layers.json from the resources root and applies its matrix; false (and a
  // logged error for a bad file) when there is none.
  static bool LoadDefault();
};

}  // namespace engine
