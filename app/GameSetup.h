#pragma once
// Registration of the game's components and scenes.
#include <filesystem>
#include <string>
#include <vector>

namespace app {

// The game's component types by the names its data uses. Safe to call more than once.
void RegisterGameComponents();

// Scenes the game knows by name, registered before all others in this order; the first one
// present is where a run starts unless told otherwise.
const std::vector<std::string>& GameSceneOrder();

// Registers every <assetsDir>/Scenes/*.json with the current engine, named after the file: the
// ones in GameSceneOrder first, then the rest by name. Returns the names in that order.
std::vector<std::string> RegisterGameScenes(const std::filesystem::path& assetsDir);

}  // namespace app
