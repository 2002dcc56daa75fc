#pragma once
// What the stand-in tests share: a headless game whose records go to its own directory, frame
// stepping that lets the task worker catch up, and a recorder of where callbacks ran.
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/MainThread.h"
#include "platform/sdk/SdkOutput.h"
#include "platform/sdk/TaskWorker.h"
#include "tests/support/TestGame.h"

namespace support {

// One entry per callback: what it was and whether it ran on the main thread.
class CallLog final {
 public:
  void Add(std::string what) {
    std::lock_guard lock(mutex_);
    entries_.push_back(std::move(what));
    onMain_.push_back(engine::MainThread::IsCurrent());
  }
  std::function<void()> Recorder(std::string what) {
    return [this, what] { Add(what); };
  }
  std::vector<std::string> Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
  }
  // True when every entry ran on the main thread (or, with false, none did).
  bool AllOnMain(bool main = true) const {
    std::lock_guard lock(mutex_);
    for (bool m : onMain_) {
      if (m != main) return false;
    }
    return true;
  }
  bool Has(const std::string& what) const {
    std::lock_guard lock(mutex_);
    for (const std::string& e : entries_) {
      if (e == what) return true;
    }
    return false;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    onMain_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> entries_;
  std::vector<bool> onMain_;
};

class SdkTest : public GameTest {
 protected:
  SdkTest() {
    std::filesystem::create_directories(DataDir());
    sdk::SdkOutput::SetDirectory(DataDir());
  }

  // Frames of 1/60 s; after each, whatever the worker was handed has run.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Step();
      sdk::TaskWorker::Shared().WaitIdle();
    }
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

  // Frames until `done` holds, for work that waits on a socket; fails after a wall-clock limit.
  bool FramesUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }

  std::vector<std::string> AllLog() const {
    std::vector<std::string> all;
    for (auto level : {engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error}) {
      for (const std::string& line : Logged(level)) all.push_back(line);
    }
    return all;
  }
  void ExpectNotLogged(const std::string& secret) const {
    for (const std::string& line : AllLog()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
  }

  CallLog calls;
};

}  // namespace support
