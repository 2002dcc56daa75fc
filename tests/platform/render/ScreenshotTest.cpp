// The demo scene run by the built executable, headless and in a window under Xvfb, checked by the
// colours of its screenshot at known places.
#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/render/Sprite.h"
#include "tests/platform/render/RenderFixture.h"
#include "tests/support/Subprocess.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using rendertest::Near;
using rendertest::Rgb;
using ::testing::HasSubstr;

// Copies share one surface, which is freed with the last of them. A picture that could not be
// loaded has no surface and reports 0 x 0. At does not test for that, so the size has to be
// checked before a pixel is read.
struct Picture {
  std::shared_ptr<SDL_Surface> surface;
  int w() const { return surface ? surface->w : 0; }
  int h() const { return surface ? surface->h : 0; }
  // Origin at the lower left, as the screen's.
  Color At(int x, int y) const {
    // Rows are stored from the top, so y = 0 reads the last one, row 719 of a 720 high picture.
    // Rows are pitch bytes apart, which can be more than 4 * width.
    const auto* p = static_cast<const Uint8*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch + 4 * x;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
  }
};

// A missing or unreadable file gives an empty picture and no failure here; the size check in
// ExpectProbes reports it.
Picture Load(const std::filesystem::path& file) {
  SDL_Surface* s = IMG_Load(file.c_str());
  if (!s) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return Picture{std::shared_ptr<SDL_Surface>(rgba, SDL_FreeSurface)};
}

// Where the demo scene puts things on a 1280 x 720 screen (102.857 pixels per world unit).
struct Probe {
  const char* what;
  int x, y;
  Color colour;
};

// The positions follow from the scale. The coin at (1, -1) is at 640 + 102.857 = 742 and 360 -
// 102.857 = 257. When the coin is hidden, the same pixel must show the sky, so one list serves
// both states.
std::vector<Probe> DemoProbes(bool coinShown) {
  const Color sky = Rgb(0x6E, 0xB4, 0xF0);
  return {
      {"sky", 200, 400, sky},
      {"coin at (1, -1)", 742, 257, coinShown ? Rgb(255, 215, 0) : sky},
      {"hero's shirt at (-2, -1.9)", 434, 165, Rgb(0xD8, 0x3A, 0x3A)},
      {"brick of the ground", 616, 75, Rgb(190, 100, 50)},
      {"red button", 60, 60, Rgb(0xE0, 0x40, 0x40)},
      {"green button", 1220, 60, Rgb(0x40, 0xA0, 0x40)},
  };
}

// The size asserts return from this function before any pixel is read, which keeps At away from an
// empty picture.
void ExpectProbes(const Picture& p, const std::vector<Probe>& probes, const char* run) {
  ASSERT_EQ(p.w(), 1280) << run;
  ASSERT_EQ(p.h(), 720) << run;
  for (const Probe& probe : probes) EXPECT_TRUE(Near(p.At(probe.x, probe.y), probe.colour, 6.0f / 255.0f)) << run << ": " << probe.what;
}

class ScreenshotTest : public ::testing::Test {
 protected:
  // Common arguments of every run. The fixed seed and a data folder inside the temporary one keep
  // a run independent of earlier ones. The caller's additions come last.
  std::vector<std::string> Args(const std::string& shot, std::vector<std::string> more = {}) {
    std::vector<std::string> a{"--scene", "DrawDemo", "--screenshot", shot, "--data-dir", (dir / "data").string(),
                               "--settings", std::string(BRUMO_ASSETS_DIR) + "/settings/default.json", "--seed", "1"};
    a.insert(a.end(), more.begin(), more.end());
    return a;
  }
  support::TempDir dir;
};

TEST_F(ScreenshotTest, HeadlessDemoShowsItsSpritesLabelAndButtons) {
  const std::string shot = (dir / "headless.png").string();
  std::vector<std::string> args = Args(shot, {"--headless", "--frames", "3"});
  support::ProcessResult r = support::RunProcess(BRUMO_EXE, args);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ExpectProbes(Load(shot), DemoProbes(true), "headless");
}

TEST_F(ScreenshotTest, ScriptedKeyPressesTheOnScreenButton) {
  // The temporary stream is destroyed at the end of this statement, which closes the file, so the
  // script is complete before the program starts.
  std::ofstream(dir / "input.txt") << "2 tap left\n";
  const std::string shot = (dir / "hidden.png").string();
  support::ProcessResult r =
      support::RunProcess(BRUMO_EXE, Args(shot, {"--headless", "--frames", "5", "--input", (dir / "input.txt").string()}));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ExpectProbes(Load(shot), DemoProbes(false), "after tap left");
  // The click lands on the green button's probe position. The coin has to be back by the end, and
  // the run is two frames longer to leave room for the second input.
  std::ofstream(dir / "input2.txt") << "2 tap left\n4 click 1220 60\n";  // hide by key, show by mouse
  r = support::RunProcess(BRUMO_EXE, Args(shot, {"--headless", "--frames", "7", "--input", (dir / "input2.txt").string()}));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ExpectProbes(Load(shot), DemoProbes(true), "after the click");
}

TEST_F(ScreenshotTest, WindowShowsTheSameFrameAsHeadless) {
  if (!std::filesystem::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  const std::string headless = (dir / "headless.png").string();
  const std::string window = (dir / "window.png").string();
  ASSERT_EQ(support::RunProcess(BRUMO_EXE, Args(headless, {"--headless", "--frames", "10"})).exitCode, 0);
  // With -a, xvfb-run picks a free display number by itself, and -s passes the screen setup to the
  // server. The screen is 80 pixels higher than the 720 of the picture.
  std::vector<std::string> args{"-a", "-s", "-screen 0 1280x800x24", BRUMO_EXE};
  for (const std::string& a : Args(window, {"--frames", "10"})) args.push_back(a);
  // The display libraries keep a few allocations to the end; only our own code is checked for leaks.
  support::ProcessResult r = support::RunProcess("/usr/bin/xvfb-run", args, {"ASAN_OPTIONS=detect_leaks=0"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const Picture w = Load(window), h = Load(headless);
  ExpectProbes(w, DemoProbes(true), "window");
  // The same picture, give or take the edges that another renderer may smooth differently.
  int differing = 0;
  for (int y = 0; y < 720; y += 4) {
    for (int x = 0; x < 1280; x += 4) differing += Near(w.At(x, y), h.At(x, y), 24.0f / 255.0f) ? 0 : 1;
  }
  // Every fourth pixel each way gives 320 * 180 = 57600 samples, so fewer than 1152 may differ.
  EXPECT_LT(differing, 320 * 180 / 50) << "more than 2% of the sampled pixels differ";
}

// Without --headless the program has to open a window, and the forced x11 driver is pointed at a
// display number no server is expected to use. The run must then fail with a readable last line.
TEST_F(ScreenshotTest, WindowWithoutADisplayEndsWithOneLine) {
  support::ProcessResult r = support::RunProcess(BRUMO_EXE, Args((dir / "x.png").string(), {"--frames", "1"}),
                                                 {"SDL_VIDEODRIVER=x11", "DISPLAY=:9999", "ASAN_OPTIONS=detect_leaks=0"});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_THAT(r.LastErrorLine(), HasSubstr("brumo: no window can be opened"));
}

}  // namespace
}  // namespace engine
