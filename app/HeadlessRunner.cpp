/*
 * Carries out one whole run, windowed as well as headless, and reports it as an exit code, a
 * reason and a frame count. RunChecked resolves and checks the input files and folders, installs
 * the process-wide state, builds the engine with its components and scenes, and hands the frames
 * to FrameLoop. Teardown order matters: the engine goes before the preference store it may use,
 * and the trace closes last so that late events and write errors are still caught.
 */
#include "app/HeadlessRunner.h"

#include "platform/sdk/StandIns.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <memory>
#include <random>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/FrameLoop.h"
#include "app/GameSetup.h"
#include "core/GameData.h"
#include "platform/device/DataDir.h"
#include "platform/device/MainThreadDispatcher.h"
#include "platform/device/Settings.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Trace.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlInput.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/Screen.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerPrefs.h"
#include "world/LoadLevelObject.h"

#ifndef BRUMO_ASSETS_DIR
// An empty value is harmless: ResolveAssetsDir passes over it and leaves it out of its error
// message.
#define BRUMO_ASSETS_DIR ""
#endif

namespace app {
namespace {

// A path that can't be examined counts as no directory; the error code overload keeps this from
// throwing.
bool IsDirectory(const std::filesystem::path& p) {
  std::error_code ec;
  return !p.empty() && std::filesystem::is_directory(p, ec);
}

// /proc/self/exe exists on Linux; where the link can't be read the result is empty and the places
// beside the program aren't searched.
std::filesystem::path ExecutableDir() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path{} : exe.parent_path();
}

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out.empty() ? "none" : out;
}

// The trace file; lines go out as the engine traces them and are flushed at the end.
class TraceFile final {
 public:
  bool Open(const std::string& path, std::string* error) {
    // No path means no trace was asked for, which counts as success and leaves the sink alone.
    if (path.empty()) return true;
    path_ = path;
    stream_ = std::make_shared<std::ofstream>(path, std::ios::binary | std::ios::trunc);
    if (!stream_->is_open()) {
      *error = fmt::format("trace file {} could not be written: {}", path, std::strerror(errno));
      stream_.reset();
      return false;
    }
    // The sink holds the stream weakly, so `stream_` alone decides how long the file stays open,
    // and a line arriving after its reset is dropped.
    std::weak_ptr<std::ofstream> weak = stream_;
    engine::Trace::SetSink([weak](const std::string& line) {
      if (auto s = weak.lock()) *s << line << '\n';
    });
    return true;
  }
  // False with a reason when writing failed on the way.
  bool Close(std::string* error) {
    // Makes a second call harmless, as when the destructor follows a normal close.
    if (!stream_) return true;
    engine::Trace::SetSink({});
    stream_->flush();
    // Stream errors stick, so this one check after the flush also catches a write that failed much
    // earlier, such as on a full disk.
    const bool ok = stream_->good();
    stream_.reset();
    if (!ok) *error = fmt::format("trace file {} could not be written to the end", path_);
    return ok;
  }
  // Covers the early returns and exceptions of a run, where nobody is left to take the error.
  ~TraceFile() {
    std::string ignored;
    Close(&ignored);
  }

 private:
  std::string path_;
  std::shared_ptr<std::ofstream> stream_;
};

// Puts every process-wide thing the run touches back as a fresh process has it.
struct ProcessReset final {
  // Clearing on entry as well as on exit keeps state set earlier in the same process out of this
  // run.
  ProcessReset() { Clear(); }
  ~ProcessReset() { Clear(); }
  ProcessReset(const ProcessReset&) = delete;
  ProcessReset& operator=(const ProcessReset&) = delete;
  static void Clear() {
    engine::PlayerPrefs::Use(nullptr);
    engine::Input::Reset();
    engine::SdlInput::Reset();
    engine::Screen::Reset();
    engine::DebugDraw::Reset();
    engine::MainThreadDispatcher::Instance().Clear();
    engine::Settings::SetCurrent(engine::Settings{});
    engine::DataDir::Reset();
    sdk::StandIns::ResetAll();
    RunOptions::SetCurrent(RunOptions{});
  }
};

RunResult Failure(std::string reason, int code = 1) { return RunResult{code, std::move(reason), 0}; }

// Problems with the assets, settings, input script or screenshot folder return before any
// process-wide state is installed. `error` is reused by each step, and each failure returns at
// once, so it holds that step's reason.
RunResult RunChecked(const RunOptions& options, const HeadlessRunner::SetupHook& setup) {
  std::string error;
  const std::filesystem::path assets = HeadlessRunner::ResolveAssetsDir(options.assetsDir, &error);
  if (assets.empty()) return Failure(error);

  const std::filesystem::path settingsFile = HeadlessRunner::ResolveSettingsFile(options.settingsFile, assets);
  engine::Settings settings;
  const char* settingsEnv = std::getenv("BRUMO_SETTINGS");
  // A settings file named by option or environment must load, or the run fails. Only the default
  // path may be absent, with a warning. An empty BRUMO_SETTINGS counts as unset, as in
  // ResolveSettingsFile.
  const bool settingsNamed = !options.settingsFile.empty() || (settingsEnv && *settingsEnv);
  std::error_code ec;
  if (settingsNamed || std::filesystem::exists(settingsFile, ec)) {
    std::optional<engine::Settings> loaded = engine::Settings::LoadFile(settingsFile, &error);
    if (!loaded) return Failure(error);
    settings = std::move(*loaded);
  } else {
    engine::Debug::LogWarning(
        fmt::format("no settings file at {}; every setting takes its default", settingsFile.string()));
  }

  engine::InputScript script;
  if (!options.inputFile.empty()) {
    std::optional<engine::InputScript> loaded = engine::InputScript::LoadFile(options.inputFile, &error);
    if (!loaded) return Failure(error);
    script = std::move(*loaded);
  }

  if (!options.screenshotFile.empty()) {
    const std::filesystem::path folder = std::filesystem::path(options.screenshotFile).parent_path();
    // A bare file name has no parent path and means the working directory, so there is no folder
    // to check.
    if (!folder.empty() && !IsDirectory(folder)) {
      return Failure(fmt::format("screenshot folder {} does not exist", folder.string()));
    }
  }

  const std::filesystem::path dataDir = engine::DataDir::Resolve(options.dataDir);
  if (!engine::DataDir::Ensure(dataDir, &error)) return Failure(error);

  // Declared in this order so that the store outlives its use and the reset comes last.
  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenFile(dataDir / "brumo.db");
  // Its constructor clears everything, so the installs below must come after it. On an early
  // return the locals go in reverse: the trace closes, the reset takes PlayerPrefs off the store,
  // then the store is destroyed.
  ProcessReset reset;
  TraceFile trace;
  if (!trace.Open(options.traceFile, &error)) return Failure(error);
  engine::PlayerPrefs::Use(store.get());
  engine::DataDir::Set(dataDir);
  engine::Settings::SetCurrent(std::move(settings));
  RunOptions::SetCurrent(options);
  // Without --seed a random one is drawn; it is logged and traced below so that the run can be
  // repeated.
  const std::uint32_t seed = options.seed ? *options.seed : std::random_device{}();
  engine::Random::InitState(seed);

  RunResult result;
  {
    // The engine is given a pointer to `input`, so `input` is declared first and outlives it. The
    // inner block ends both before the store is closed.
    engine::InputSystem input(std::move(script));
    engine::Engine game;
    game.AddSystem(&input);
    engine::Resources::SetRoot(assets);
    RegisterGameComponents();
    engine::LayerMatrix::LoadDefault();
    std::vector<std::string> scenes = RegisterGameScenes(assets);
    // The hook runs before the start scene is chosen and checked, so what it adds to the engine is
    // already there.
    if (setup) setup(game);

    std::string first = options.scene;
    if (options.level) {
      const std::string levelPath = LoadLevelObject::Resource(*options.level, options.eventLevel);
      // The level is looked up now, so a wrong number ends the run with a clear message before any
      // scene loads.
      if (!engine::Resources::FindFile(levelPath, {".json", ".tmj"})) {
        return Failure(fmt::format("there is no level {} (no {}.tmj in {})", *options.level, levelPath, assets.string()));
      }
      // A level asked for on the command line is played in the play scene at once.
      GameData::level = *options.level;
      if (options.eventLevel) {
        GameData::isNoel = true;
        GameData::eventXMas = "xmas_";
      }
      // An explicit --scene still wins; the level number is set either way.
      if (first.empty()) first = "MainPlay";
    }
    if (first.empty()) {
      if (scenes.empty()) return Failure(fmt::format("no scenes in {}", (assets / "Scenes").string()));
      first = scenes.front();
    }
    if (!game.HasScene(first)) {
      return Failure(fmt::format("unknown scene '{}' (known: {})", first, Joined(scenes)));
    }
    if (!options.seed) engine::Debug::Log(fmt::format("random seed {} (repeat the run with --seed {})", seed, seed));
    const std::int64_t frames = options.FrameCount();
    nlohmann::json started{{"scene", first}, {"seed", seed}, {"frames", frames}};
    if (options.level) started[options.eventLevel ? "event_level" : "level"] = *options.level;
    // Traced before the scene loads, so it comes ahead of that scene's events. With --event-level
    // 3 the record carries "event_level": 3 instead of "level".
    engine::Trace::Event("run_started", started);
    FrameLoop loop;
    // The render target has to exist before the first scene is loaded.
    if (!loop.Start(game, options, &error)) return Failure(error);
    game.LoadScene(first);
    loop.Run(game, options);
    // Counts the frames that ran, which can be fewer than asked for when the game quits early.
    result.frames = game.time().frameCount;
    engine::Trace::Event("run_ended", {{"frames", result.frames}, {"quit", game.QuitRequested()}});
    if (!loop.Finish(&error)) return Failure(error);
    game.Quit();
    game.RemoveSystem(&input);
  }
  // PlayerPrefs must let go of the store before it is destroyed, or it would be left pointing at
  // freed memory.
  engine::PlayerPrefs::Use(nullptr);
  store.reset();
  // An incomplete trace fails the run even though the game itself finished, and the result then
  // reports 0 frames.
  if (!trace.Close(&error)) return Failure(error);
  return result;
}

}  // namespace

// By the time the handler runs, unwinding has already closed the trace and reset the process-wide
// state.
RunResult HeadlessRunner::Run(const RunOptions& options, const SetupHook& setup) {
  try {
    return RunChecked(options, setup);
  } catch (const std::exception& e) {
    return Failure(fmt::format("the run stopped on an unexpected error: {}", e.what()));
  }
}

// A directory given by option is the only one tried, so a mistyped path fails instead of falling
// back to other data. Otherwise the first existing candidate wins: for /usr/bin/brumo, after the
// built-in path, these are /usr/bin/assets, /usr/assets and /usr/share/brumo/assets. Failure is an
// empty path, and `error` may be null.
std::filesystem::path HeadlessRunner::ResolveAssetsDir(const std::string& option, std::string* error) {
  if (!option.empty()) {
    if (IsDirectory(option)) return std::filesystem::path(option);
    if (error) *error = fmt::format("assets directory {} does not exist", option);
    return {};
  }
  std::vector<std::filesystem::path> candidates{BRUMO_ASSETS_DIR};
  if (std::filesystem::path exe = ExecutableDir(); !exe.empty()) {
    candidates.push_back(exe / "assets");
    candidates.push_back(exe.parent_path() / "assets");
    candidates.push_back(exe.parent_path() / "share" / "brumo" / "assets");
  }
  std::string tried;
  for (const auto& c : candidates) {
    if (IsDirectory(c)) return c;
    if (!c.empty()) tried += (tried.empty() ? "" : ", ") + c.string();
  }
  if (error) *error = fmt::format("no assets directory found (looked in {}); pass --assets", tried);
  return {};
}

// The option beats the environment, which beats the default under the assets. Nothing here checks
// that the file exists; RunChecked decides what a missing one means.
std::filesystem::path HeadlessRunner::ResolveSettingsFile(const std::string& option,
                                                          const std::filesystem::path& assetsDir) {
  if (!option.empty()) return option;
  if (const char* env = std::getenv("BRUMO_SETTINGS"); env && *env) return env;
  return assetsDir / "settings" / "default.json";
}

}  // namespace app
