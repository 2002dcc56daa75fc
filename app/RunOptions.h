#pragma once
// What the command line asked for. The game reads the current run's options (the level to start
// at) through RunOptions::Current().
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct RunOptions {
  static constexpr int kFramesPerSecond = 60;
  static constexpr int kDefaultFrames = 600;

  bool headless = false;
  bool verbose = false;  // the log's informational lines too, not only warnings and errors
  std::optional<std::int64_t> frames;
  std::optional<double> seconds;
  std::string scene;         // empty: the first game scene
  std::optional<int> level;  // start this level at once
  bool eventLevel = false;   // the level is one of the Christmas event's series
  std::string inputFile;
  std::string traceFile;
  std::string screenshotFile;
  std::optional<std::uint32_t> seed;
  std::string dataDir;       // empty: BRUMO_DATA_DIR, XDG_DATA_HOME, ~/.local/share
  std::string settingsFile;  // empty: BRUMO_SETTINGS, else <assets>/settings/default.json
  std::string assetsDir;     // empty: the one the build knows, else next to the executable

  // --frames, else --seconds at 60 frames a second (rounded), else 600.
  std::int64_t FrameCount() const;

  static const RunOptions& Current();
  static void SetCurrent(RunOptions options);
};

}  // namespace app
