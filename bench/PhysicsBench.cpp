// Cost of one physics step in a level-sized world of 300 bodies: tile ground as merged chains,
// 50 walking dynamic enemies each with a trigger on a child, 20 kinematic platforms moved by
// their transforms, and 229 static bricks and coin triggers. The benchmark steps the world
// 1,000 times; the time per iteration is the cost of one step (contacts and callbacks included).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/TileGrid.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

using namespace engine;

constexpr int kWidth = 300;  // tiles
constexpr int kHeight = 16;
constexpr float kStep = 0.02f;

// Walks back and forth on the ground, as the classic enemy does.
class Walker final : public Component {
 public:
  float speed = 1.5f;
  float minX = 0.0f;
  float maxX = 0.0f;
  int touches = 0;
  Rigidbody2D* rb = nullptr;
  void Awake() override { rb = GetComponent<Rigidbody2D>(); }
  void FixedUpdate() override {
    const float x = transform()->position().x;
    if ((x > maxX && speed > 0.0f) || (x < minX && speed < 0.0f)) speed = -speed;
    if (rb) rb->velocity.x = speed;
  }
  void OnTriggerEnter2D(Collider2D*) override { ++touches; }
  void OnCollisionStay2D(Collision2D&) override { ++touches; }
};

struct Level {
  std::vector<Walker*> walkers;
  std::vector<Transform*> platforms;
  std::vector<Vector3> platformStarts;
};

Level Build(Engine& e) {
  Level level;
  Layers::SetName(9, "Map");
  GameObject* map = e.CreateGameObject("Ground");
  auto* grid = map->AddComponent<TileGrid>();
  grid->width = kWidth;
  grid->height = kHeight;
  grid->data.assign(static_cast<std::size_t>(kWidth * kHeight), 0);
  for (int x = 0; x < kWidth; ++x) {
    const bool gap = x % 25 >= 22;  // pits every 25 tiles
    for (int row = kHeight - 3; row < kHeight && !gap; ++row) grid->data[static_cast<std::size_t>(row * kWidth + x)] = 1;
    if (x % 17 < 4) grid->data[static_cast<std::size_t>((kHeight - 7) * kWidth + x)] = 1;  // ledges
  }
  const float groundTop = 3.0f;

  for (int i = 0; i < 50; ++i) {
    GameObject* enemy = e.CreateGameObject("Enemy");
    enemy->layer = 12;
    const float x = 4.0f + static_cast<float>(i) * 5.7f;
    enemy->transform()->SetPosition({x, groundTop + 0.5f, 0.0f});
    enemy->AddComponent<BoxCollider2D>()->size = {0.8f, 0.8f};
    auto* rb = enemy->AddComponent<Rigidbody2D>();
    rb->constraints = RigidbodyConstraints2D::FreezeRotation;
    GameObject* sensor = e.CreateGameObject("Sensor", enemy->transform());
    sensor->transform()->localPosition = {0.0f, -0.4f, 0.0f};
    auto* trigger = sensor->AddComponent<CircleCollider2D>();
    trigger->radius = 0.3f;
    trigger->isTrigger = true;
    auto* walker = enemy->AddComponent<Walker>();
    walker->minX = x - 2.0f;
    walker->maxX = x + 2.0f;
    walker->speed = i % 2 == 0 ? 1.5f : -1.5f;
    level.walkers.push_back(walker);
  }
  for (int i = 0; i < 20; ++i) {
    GameObject* platform = e.CreateGameObject("Platform");
    const Vector3 start{7.0f + static_cast<float>(i) * 14.5f, groundTop + 4.0f + static_cast<float>(i % 3), 0.0f};
    platform->transform()->SetPosition(start);
    platform->AddComponent<BoxCollider2D>()->size = {3.0f, 0.4f};
    platform->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    level.platforms.push_back(platform->transform());
    level.platformStarts.push_back(start);
  }
  for (int i = 0; i < 229; ++i) {
    const bool coin = i % 3 == 0;
    GameObject* go = e.CreateGameObject(coin ? "Coin" : "Brick");
    go->transform()->SetPosition({2.0f + static_cast<float>(i) * 1.3f, groundTop + (coin ? 2.0f : 3.2f), 0.0f});
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = coin ? Vector2{0.5f, 0.5f} : Vector2{1.0f, 1.0f};
    box->isTrigger = coin;
  }
  return level;
}

void MovePlatforms(Level& level, float t) {
  for (std::size_t i = 0; i < level.platforms.size(); ++i) {
    const Vector3 s = level.platformStarts[i];
    const float phase = static_cast<float>(i) * 0.7f;
    level.platforms[i]->SetPosition({s.x + 2.0f * std::sin(t * 1.3f + phase), s.y + 0.5f * std::sin(t * 0.9f + phase), 0.0f});
  }
}

void BM_PhysicsStep(benchmark::State& state) {
  Engine e;
  RegisterPhysicsComponents();
  Level level = Build(e);
  PhysicsWorld& world = PhysicsWorld::Get();
  float t = 0.0f;
  // Let the enemies land before measuring.
  for (int i = 0; i < 50; ++i) {
    t += kStep;
    MovePlatforms(level, t);
    for (Walker* w : level.walkers) w->FixedUpdate();
    world.OnPhysicsStep(kStep);
  }
  for (auto _ : state) {
    t += kStep;
    MovePlatforms(level, t);
    for (Walker* w : level.walkers) w->FixedUpdate();
    world.OnPhysicsStep(kStep);
  }
  state.counters["bodies"] = static_cast<double>(world.SimulatedBodyCount());
  state.counters["contacts"] = static_cast<double>(world.ContactCount());
}
BENCHMARK(BM_PhysicsStep)->Iterations(1000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// The same world through whole frames at 50 frames a second (one step per frame, plus every
// component's frame calls), as the game runs it.
void BM_FrameWithStep(benchmark::State& state) {
  Engine e;
  RegisterPhysicsComponents();
  Level level = Build(e);
  float t = 0.0f;
  for (int i = 0; i < 50; ++i) e.Tick(kStep);
  for (auto _ : state) {
    t += kStep;
    MovePlatforms(level, t);
    e.Tick(kStep);
  }
}
BENCHMARK(BM_FrameWithStep)->Iterations(1000)->Repetitions(3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
