/*
 * Checks the logger mainly through a listener that records each line with its level, and once
 * through captured stderr. The enabled switch and the listener list are shared by the whole
 * process, so the fixture sets them up before each test and puts them back afterwards. The later
 * tests cover what listeners may do while a line is being sent: log, remove themselves, throw, or
 * come and go during logging from other threads.
 */
#include "platform/engine/Debug.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Line = std::pair<LogLevel, std::string>;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DebugTest : public ::testing::Test {
protected:
  void SetUp() override {
    Debug::SetEnabled(true);
    // The listener captures this, so it must be removed before the fixture is destroyed; TearDown
    // does that.
    id = Debug::AddListener([this](LogLevel level, std::string_view text) {
      // Lines can arrive from several threads at once, so both the recording and the reading in
      // Lines take the mutex.
      std::lock_guard lock(mutex);
      lines.emplace_back(level, std::string(text));
    });
  }
  void TearDown() override {
    // Harmless if a test has already removed this id, because unknown ids are ignored.
    Debug::RemoveListener(id);
    Debug::SetEnabled(true);
  }
  // Returns a copy made under the lock, so a test can examine it while other lines come in.
  std::vector<Line> Lines() {
    std::lock_guard lock(mutex);
    return lines;
  }

  int id = 0;
  std::mutex mutex;
  std::vector<Line> lines;
};

TEST_F(DebugTest, ListenerSeesEveryLineWithItsLevel) {
  Debug::Log("plain");
  Debug::LogWarning("careful");
  Debug::LogError("broken");
  EXPECT_THAT(Lines(), ElementsAre(Line{LogLevel::Info, "plain"}, Line{LogLevel::Warning, "careful"},
                                   Line{LogLevel::Error, "broken"}));
}

TEST_F(DebugTest, FormatsArgumentsButSendsPlainTextVerbatim) {
  const std::string owned = "owned {0}";
  Debug::Log("{} + {} = {}", 1, 2, 3);
  Debug::LogWarning("level {:02d}", 7);
  Debug::LogError("missing {}", std::string("Prefabs/Enemies/Bat"));
  Debug::Log("a {} b");  // no arguments: braces are text, not a format field
  Debug::Log(owned);
  EXPECT_THAT(Lines(), ElementsAre(Line{LogLevel::Info, "1 + 2 = 3"}, Line{LogLevel::Warning, "level 07"},
                                   Line{LogLevel::Error, "missing Prefabs/Enemies/Bat"},
                                   Line{LogLevel::Info, "a {} b"}, Line{LogLevel::Info, "owned {0}"}));
}

TEST_F(DebugTest, WritesShortLinesToStderr) {
  ::testing::internal::CaptureStderr();
  // The braces must appear unchanged on stderr too, since no arguments are passed.
  Debug::LogWarning("odd {} braces");
  Debug::LogError("code {}", 42);
  const std::string out = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(out, ::testing::HasSubstr("[warning] odd {} braces\n"));
  EXPECT_THAT(out, ::testing::HasSubstr("[error] code 42\n"));
}

TEST_F(DebugTest, DisabledDropsInfoAndWarningButKeepsErrors) {
  Debug::SetEnabled(false);
  EXPECT_FALSE(Debug::IsEnabled());
  Debug::Log("info");
  Debug::Log("info {}", 1);
  Debug::LogWarning("warning");
  Debug::LogWarning("warning {}", 2);
  Debug::LogError("error");
  Debug::LogError("error {}", 3);
  EXPECT_THAT(Lines(), ElementsAre(Line{LogLevel::Error, "error"}, Line{LogLevel::Error, "error 3"}));

  Debug::SetEnabled(true);
  Debug::Log("back");
  EXPECT_EQ(Lines().back(), (Line{LogLevel::Info, "back"}));
}

TEST_F(DebugTest, RemovedListenerGetsNothingAndOthersStillDo) {
  std::vector<std::string> other;
  const int otherId = Debug::AddListener([&other](LogLevel, std::string_view text) { other.emplace_back(text); });
  Debug::RemoveListener(id);
  Debug::RemoveListener(12345);  // unknown ids are ignored
  Debug::Log("after");
  // The listener holds a reference to the local vector, so it has to go before the test returns.
  Debug::RemoveListener(otherId);
  Debug::Log("gone");
  EXPECT_THAT(Lines(), IsEmpty());
  EXPECT_THAT(other, ElementsAre("after"));
}

TEST_F(DebugTest, ListenerMayLogRemoveItselfOrThrow) {
  // Each of these would deadlock or crash if listeners ran under the list's lock.
  int selfId = 0;
  int calls = 0;
  // Captures by reference because selfId gets its value only after AddListener returns. "outer"
  // makes calls 1 and logs the nested line, which makes calls 2 and removes the listener; the
  // outer call then removes an id that is already gone.
  selfId = Debug::AddListener([&](LogLevel, std::string_view) {
    if (++calls == 1) Debug::Log("from inside");
    Debug::RemoveListener(selfId);
  });
  // Its exception must neither reach the code that logs nor keep the other listeners from getting
  // the line.
  const int throwerId = Debug::AddListener([](LogLevel, std::string_view) { throw std::runtime_error("listener"); });
  Debug::Log("outer");
  Debug::Log("later");
  Debug::RemoveListener(throwerId);
  EXPECT_EQ(calls, 2);  // "outer" and the nested "from inside"; removed before "later"
  EXPECT_THAT(Lines(), ElementsAre(Line{LogLevel::Info, "outer"}, Line{LogLevel::Info, "from inside"},
                                   Line{LogLevel::Info, "later"}));
}

TEST_F(DebugTest, LinesFromManyThreadsAllReachListeners) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 25; ++i) Debug::LogWarning("thread {} line {}", t, i);
    });
  }
  // Listeners come and go while lines are emitted.
  for (int i = 0; i < 20; ++i) Debug::RemoveListener(Debug::AddListener([](LogLevel, std::string_view) {}));
  // All the threads must have finished before the count is read: 4 threads with 25 lines each give
  // 100. The order is not checked, since their lines may mix.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(Lines().size(), 100u);
}

}  // namespace
}  // namespace engine
