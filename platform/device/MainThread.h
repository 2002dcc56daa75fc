#pragma once
// Which thread is the game's main thread: the one that started the process, unless the app or a
// test adopts another one. SDK stand-ins and their tests use it to check where a callback ran.
#include <thread>

namespace engine {

class MainThread final {
 public:
  MainThread() = delete;
  static bool IsCurrent();
  static std::thread::id Id();
  // Makes the calling thread the main thread.
  static void Adopt();
};

}  // namespace engine
