#pragma once
// One reset for every outside-service stand-in and device hook, to the state of a fresh process
// (behaviour from the settings, clocks on the system, online, headless, no overlay). The test
// harness runs it before and after each test; the app may run it between runs.
namespace sdk {

class StandIns final {
 public:
  StandIns() = delete;
  static void ResetAll();
};

}  // namespace sdk
