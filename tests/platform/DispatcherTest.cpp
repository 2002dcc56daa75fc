/*
 * Drives a MainThreadDispatcher by hand: actions are queued, RunPending is given a made-up time in
 * seconds, and the names the actions leave in a shared list show what ran and in which order.
 * Delays are measured from the time last passed to RunPending, which starts at 0, so the tests
 * need no sleeping. One test queues from several threads while the test thread drains, and the
 * last checks that the shared instance is a single object.
 */
#include "platform/device/MainThreadDispatcher.h"

#include "platform/engine/Debug.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DispatcherTest : public ::testing::Test {
protected:
  // The returned action owns a copy of the name but reaches the list through the fixture, so it
  // may run only while the fixture is alive.
  std::function<void()> Record(std::string name) {
    return [this, name] { ran.push_back(name); };
  }

  MainThreadDispatcher dispatcher;
  std::vector<std::string> ran;
};

// Plain actions and the zero delay are all due at time 0 and keep their queue order; the two 0.1 s
// actions tie and do the same.
TEST_F(DispatcherTest, RunsByDueTimeThenEnqueueOrder) {
  dispatcher.EnqueueDelayed(Record("late"), 0.2);
  dispatcher.EnqueueDelayed(Record("soon1"), 0.1);
  dispatcher.Enqueue(Record("now1"));
  dispatcher.EnqueueDelayed(Record("soon2"), 0.1);
  dispatcher.Enqueue(Record("now2"));
  dispatcher.EnqueueDelayed(Record("zero"), 0.0);
  EXPECT_EQ(dispatcher.PendingCount(), 6u);

  dispatcher.RunPending(0.3);
  EXPECT_THAT(ran, ElementsAre("now1", "now2", "zero", "soon1", "soon2", "late"));
  EXPECT_EQ(dispatcher.PendingCount(), 0u);
}

TEST_F(DispatcherTest, DelayedRunsOnceRealTimeReachesItsDueTime) {
  dispatcher.EnqueueDelayed(Record("88ms"), 0.088);
  dispatcher.RunPending(0.05);
  EXPECT_THAT(ran, IsEmpty());
  dispatcher.RunPending(0.09);
  EXPECT_THAT(ran, ElementsAre("88ms"));
  dispatcher.RunPending(0.2);
  EXPECT_THAT(ran, ElementsAre("88ms"));  // once only
}

// With 10.0 as the last time seen, the half-second delay falls due at 10.5. Both numbers are exact
// in binary, so the last call really tests that the due time itself counts as reached.
TEST_F(DispatcherTest, DelayCountsFromTheLastFrameSeen) {
  dispatcher.RunPending(10.0);
  dispatcher.EnqueueDelayed(Record("half"), 0.5);
  dispatcher.Enqueue(Record("now"));
  dispatcher.RunPending(10.25);
  EXPECT_THAT(ran, ElementsAre("now"));
  dispatcher.RunPending(10.5);  // due exactly now
  EXPECT_THAT(ran, ElementsAre("now", "half"));
}

// Passing 1.0 twice shows that the inner actions are held back by the call they were queued in,
// not by the clock. Without that rule, an action that queues itself again could keep one call
// running forever.
TEST_F(DispatcherTest, ActionsEnqueuedWhileRunningWaitForTheNextCall) {
  dispatcher.Enqueue([this] {
    ran.push_back("outer");
    dispatcher.Enqueue(Record("inner"));
    dispatcher.EnqueueDelayed(Record("innerDelayed"), 0.0);
  });
  dispatcher.RunPending(1.0);
  EXPECT_THAT(ran, ElementsAre("outer"));
  EXPECT_EQ(dispatcher.PendingCount(), 2u);
  dispatcher.RunPending(1.0);
  EXPECT_THAT(ran, ElementsAre("outer", "inner", "innerDelayed"));
}

TEST_F(DispatcherTest, ThrowingActionIsLoggedAndTheRestStillRun) {
  std::vector<std::string> errors;
  const int listener = Debug::AddListener([&errors](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) errors.emplace_back(text);
  });
  dispatcher.Enqueue(Record("first"));
  dispatcher.Enqueue([] { throw std::runtime_error("boom"); });
  dispatcher.Enqueue(Record("second"));
  // An int is not a std::exception, so this one gets past a handler for that type alone.
  dispatcher.Enqueue([] { throw 7; });
  dispatcher.Enqueue(Record("third"));
  dispatcher.RunPending(0.0);
  // The listener refers to the local vector, so it goes before the first ASSERT, which could leave
  // the test early.
  Debug::RemoveListener(listener);

  EXPECT_THAT(ran, ElementsAre("first", "second", "third"));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], ::testing::HasSubstr("boom"));
}

TEST_F(DispatcherTest, ManyThreadsEnqueuingWhileTheMainThreadDrains) {
  constexpr int Threads = 8;
  constexpr int PerThread = 500;
  // Sized before the threads start and not resized afterwards, so an action's index stays valid.
  std::vector<std::vector<int>> seen(Threads);  // touched by actions only, so main thread only
  std::atomic<int> finished{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < Threads; ++t) {
    workers.emplace_back([&, t] {
      for (int i = 0; i < PerThread; ++i) {
        if (i % 5 == 0) {
          dispatcher.EnqueueDelayed([&seen, t, i] { seen[static_cast<std::size_t>(t)].push_back(i); }, 0.0);
        } else {
          dispatcher.Enqueue([&seen, t, i] { seen[static_cast<std::size_t>(t)].push_back(i); });
        }
      }
      // Counted after the thread's last enqueue: once the count reaches 8, all 4000 actions are in
      // the queue or already run, and one more drain after the loop finishes the job.
      ++finished;
    });
  }
  double now = 0.0;
  while (finished.load() < Threads) dispatcher.RunPending(now += 0.001);
  for (std::thread& worker : workers) worker.join();
  dispatcher.RunPending(now + 0.001);

  EXPECT_EQ(dispatcher.PendingCount(), 0u);
  for (const std::vector<int>& fromOne : seen) {
    ASSERT_EQ(fromOne.size(), static_cast<std::size_t>(PerThread));
    for (int i = 0; i < PerThread; ++i) ASSERT_EQ(fromOne[static_cast<std::size_t>(i)], i);  // once each, in order
  }
}

TEST_F(DispatcherTest, ClearDropsPendingAndRestartsTheClock) {
  dispatcher.RunPending(100.0);
  dispatcher.Enqueue(Record("dropped"));
  dispatcher.EnqueueDelayed(Record("droppedToo"), 1.0);
  dispatcher.Enqueue(nullptr);  // ignored, never counted
  EXPECT_EQ(dispatcher.PendingCount(), 2u);
  // Had the clock stayed at 100, "fresh" would be due at 100.5 and the call with 0.5 would not run
  // it.
  dispatcher.Clear();
  EXPECT_EQ(dispatcher.PendingCount(), 0u);

  dispatcher.EnqueueDelayed(Record("fresh"), 0.5);
  dispatcher.RunPending(0.5);  // the clock restarted at 0, not at 100
  EXPECT_THAT(ran, ElementsAre("fresh"));
}

TEST(DispatcherInstanceTest, IsOneProcessWideQueue) {
  EXPECT_EQ(&MainThreadDispatcher::Instance(), &MainThreadDispatcher::Instance());
}

}  // namespace
}  // namespace engine
