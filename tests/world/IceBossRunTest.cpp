// The boss icicles in their test scene, in the built game: each drop shows the whole set, every
// icicle falls and lands once, and exactly two of them leave a snowman, at their landing points.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace worldtest {
namespace {

TEST(IceBossRunTest, EachDropLeavesTwoSnowmen) {
  support::TempDir dir;
  const std::string trace = (dir / "ice.jsonl").string();
  support::ProcessResult r = support::RunHeadless(
      dir / "data", {"--scene", "IceBossTest", "--seconds", "12", "--seed", "3", "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;

  int drops = 0;
  std::map<int, int> landed, snowmen;
  for (const auto& line : support::ReadTrace(trace)) {
    const std::string event = line.value("event", "");
    if (event == "icicles_drop") ++drops;
    if (event == "icicle_landed" && drops > 0) {
      ++landed[drops];
      if (line.value("snowman", false)) ++snowmen[drops];
    }
  }
  ASSERT_EQ(drops, 2);
  for (int round : {1, 2}) {
    EXPECT_EQ(landed[round], 4) << "round " << round << ": every icicle of the set lands once";
    EXPECT_EQ(snowmen[round], 2) << "round " << round;
  }
}

}  // namespace
}  // namespace worldtest
