#pragma once
// A run of the game: headless (fixed 1/60 s frames as fast as the machine allows) or, without
// --headless, in a window paced at 60 frames a second (see FrameLoop).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "app/RunOptions.h"

namespace engine {
class Engine;
}

namespace app {

struct RunResult {
  int exitCode = 0;
  std::string error;  // one line, empty on a clean end
  std::uint64_t frames = 0;
};

class HeadlessRunner final {
 public:
  // Called with the engine once the scenes are registered and before the first frame, so tests
  // can add scenes and objects of their own.
  using SetupHook = std::function<void(engine::Engine&)>;

  // Everything process-wide that the run installs (store, trace sink, settings, options, data
  // directory, input) is taken down again before this returns.
  static RunResult Run(const RunOptions& options, const SetupHook& setup = {});

  // --assets, else the directory the build knows, else an assets directory next to the
  // executable (or one level up); empty with a reason when none exists.
  static std::filesystem::path ResolveAssetsDir(const std::string& option, std::string* error);
  // --settings, else BRUMO_SETTINGS, else <assets>/settings/default.json.
  static std::filesystem::path ResolveSettingsFile(const std::string& option, const std::filesystem::path& assetsDir);
};

}  // namespace app
