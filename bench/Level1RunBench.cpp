// Level 1 played to the castle by its input script, headless, as `brumo --headless --level 1
// --seed 7 --input assets/Scripts/level1_finish.txt` plays it. The game keeps run state in
// process-wide fields, so a process plays the level once; the counters give the cost of one
// frame (median and 90th percentile of the wall clock, median of the processor time) over the
// run's frames.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/RunOptions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

#ifndef BRUMO_ASSETS_DIR
#define BRUMO_ASSETS_DIR "assets"
#endif

namespace {

using Clock = std::chrono::steady_clock;

// This thread's processor time in microseconds: on a busy machine it leaves out the time the
// run waited for a processor, which the wall clock counts.
double ThreadMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Notes the start of every frame: the input step comes first in each.
class FrameClock final : public engine::EngineSystem {
 public:
  void OnInput() override {
    starts.push_back(Clock::now());
    cpuStarts.push_back(ThreadMicros());
  }
  std::vector<Clock::time_point> starts;
  std::vector<double> cpuStarts;
};

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0.0;
  const auto at = values.begin() + static_cast<std::ptrdiff_t>(p * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

void BM_Level1ScriptedWin(benchmark::State& state) {
  engine::Debug::SetConsoleLevel(engine::LogLevel::Warning);  // as a plain run prints
  std::string pattern = (std::filesystem::temp_directory_path() / "brumo-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path dir = pattern;
  const std::string assets = BRUMO_ASSETS_DIR;
  std::vector<double> frames;
  std::vector<double> cpuFrames;
  for (auto _ : state) {
    app::RunOptions options;
    options.headless = true;
    options.level = 1;
    options.seed = 7;
    options.seconds = 38.0;
    options.inputFile = assets + "/Scripts/level1_finish.txt";
    options.settingsFile = assets + "/settings/default.json";
    options.dataDir = (dir / "data").string();
    options.traceFile = (dir / "trace.jsonl").string();
    FrameClock clock;
    const app::RunResult result =
        app::HeadlessRunner::Run(options, [&clock](engine::Engine& game) { game.AddSystem(&clock); });
    const Clock::time_point end = Clock::now();
    const double cpuEnd = ThreadMicros();
    if (result.exitCode != 0) {
      state.SkipWithError(result.error.c_str());
      break;
    }
    if (ReadAll(dir / "trace.jsonl").find("\"castle_finish\"") == std::string::npos) {
      state.SkipWithError(("the script did not win the level: " + ReadAll(dir / "trace.jsonl").substr(0, 600)).c_str());
      break;
    }
    clock.starts.push_back(end);
    clock.cpuStarts.push_back(cpuEnd);
    for (std::size_t i = 1; i < clock.starts.size(); ++i) {
      frames.push_back(std::chrono::duration<double, std::micro>(clock.starts[i] - clock.starts[i - 1]).count());
      cpuFrames.push_back(clock.cpuStarts[i] - clock.cpuStarts[i - 1]);
    }
  }
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["frame_median_us"] = Percentile(frames, 0.5);
  state.counters["frame_p90_us"] = Percentile(frames, 0.9);
  state.counters["frame_cpu_median_us"] = Percentile(cpuFrames, 0.5);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_Level1ScriptedWin)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
