/*
 * Holds the process-wide run options and turns a requested run length into frames; an explicit
 * frame count wins over seconds.
 */
#include "app/RunOptions.h"

#include <cmath>

namespace app {
namespace {
RunOptions& CurrentOptions() {
  static RunOptions options;
  return options;
}
}  // namespace

std::int64_t RunOptions::FrameCount() const {
  if (frames) return *frames;
  // 38.0 seconds gives 2280 frames.
  if (seconds) return std::llround(*seconds * kFramesPerSecond);
  return kDefaultFrames;
}

const RunOptions& RunOptions::Current() { return CurrentOptions(); }

void RunOptions::SetCurrent(RunOptions options) { CurrentOptions() = std::move(options); }

}  // namespace app
