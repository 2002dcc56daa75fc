// Cost of one frame with 2,000 objects that each run a per-frame component and 500 pending routines.
#include <benchmark/benchmark.h>

#include "platform/device/MainThreadDispatcher.h"
#include "platform/engine/Engine.h"

namespace {

class Spinner final : public engine::Component {
 public:
  void Update() override {
    engine::Transform* t = transform();
    t->localPosition.SetX(t->localPosition.x + 0.001f);
    // Wraps to zero, so x stays bounded however many frames run; from 0 that takes about 10,000
    // updates.
    if (t->localPosition.x > 10.0f) t->localPosition.SetX(0.0f);
  }
};

class Waiter final : public engine::Component {
 public:
  engine::Coroutine Loop(float delay) {
    // Never finishes, so each started routine stays pending for the whole measurement.
    for (;;) co_await engine::WaitForSeconds(delay);
  }
};

void BM_Frame(benchmark::State& state) {
  engine::Engine e;
  for (int i = 0; i < 2000; ++i) {
    engine::GameObject* go = e.CreateGameObject("Obj");
    go->AddComponent<Spinner>();
  }
  engine::GameObject* holder = e.CreateGameObject("Routines");
  auto* w = holder->AddComponent<Waiter>();
  // Delays run from 0.05 s (i = 0) to 0.54 s (i = 49), ten routines on each, so wake-ups spread
  // over many frames.
  for (int i = 0; i < 500; ++i) w->StartCoroutine(w->Loop(0.05f + static_cast<float>(i % 50) * 0.01f));
  // One untimed frame keeps first-frame work out of the measurement.
  e.Tick(1.0 / 60.0);
  for (auto _ : state) {
    e.Tick(1.0 / 60.0);
  }
  state.counters["routines"] = static_cast<double>(e.RoutineCount());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
