// Cost of one physics step in a level-sized world of 300 bodies: tile ground as merged chains,
// 50 walking dynamic enemies each with a trigger on a child, 20 kinematic platforms moved by
// their transforms, and 229 static bricks and coin triggers. The benchmark steps the world
// 1,000 times; the time per iteration is the cost of one step (contacts and callbacks included).
// BM_BareBox2DStep steps a copy of the same Box2D world with Box2D alone, doing the same work per
// step (walker velocities, platform moves, contact callbacks), so the two side by side show what
// our layer costs on top.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <memory>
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

// Tile ground as merged chains, with pits and ledges; its top is at y = 3.
float BuildGround(Engine& e) {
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
  return 3.0f;
}

// An enemy as the game makes one: a box body walking between two marks, a trigger on a child.
Walker* AddWalker(Engine& e, float x, float y, float range, float speed) {
  GameObject* enemy = e.CreateGameObject("Enemy");
  enemy->layer = 12;
  enemy->transform()->SetPosition({x, y, 0.0f});
  enemy->AddComponent<BoxCollider2D>()->size = {0.8f, 0.8f};
  auto* rb = enemy->AddComponent<Rigidbody2D>();
  rb->constraints = RigidbodyConstraints2D::FreezeRotation;
  GameObject* sensor = e.CreateGameObject("Sensor", enemy->transform());
  sensor->transform()->localPosition = {0.0f, -0.4f, 0.0f};
  auto* trigger = sensor->AddComponent<CircleCollider2D>();
  trigger->radius = 0.3f;
  trigger->isTrigger = true;
  auto* walker = enemy->AddComponent<Walker>();
  walker->minX = x - range;
  walker->maxX = x + range;
  walker->speed = speed;
  return walker;
}

Level Build(Engine& e) {
  Level level;
  const float groundTop = BuildGround(e);
  for (int i = 0; i < 50; ++i) {
    const float x = 4.0f + static_cast<float>(i) * 5.7f;
    level.walkers.push_back(AddWalker(e, x, groundTop + 0.5f, 2.0f, i % 2 == 0 ? 1.5f : -1.5f));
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

// One physics step as the game makes it: platforms moved, walkers' fixed updates, the step.
void StepLevel(Level& level, PhysicsWorld& world, float& t) {
  t += kStep;
  MovePlatforms(level, t);
  for (Walker* w : level.walkers) w->FixedUpdate();
  world.OnPhysicsStep(kStep);
}

void BM_PhysicsStep(benchmark::State& state) {
  Engine e;
  RegisterPhysicsComponents();
  Level level = Build(e);
  PhysicsWorld& world = PhysicsWorld::Get();
  float t = 0.0f;
  // Let the enemies land before measuring.
  for (int i = 0; i < 50; ++i) StepLevel(level, world, t);
  for (auto _ : state) StepLevel(level, world, t);
  state.counters["bodies"] = static_cast<double>(world.SimulatedBodyCount());
  state.counters["contacts"] = static_cast<double>(world.ContactCount());
}
BENCHMARK(BM_PhysicsStep)->Iterations(1000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// Box2D alone on a copy of the world our layer built, after the same settling steps.
struct BareWorld {
  struct Walker {
    b2Body* body;
    float speed;
    float minX;
    float maxX;
  };
  struct Platform {
    b2Body* body;
    Vector3 start;
    std::size_t index;
  };
  std::unique_ptr<b2World> world;
  std::vector<Walker> walkers;
  std::vector<Platform> platforms;
};

class CountingListener final : public b2ContactListener {
 public:
  void BeginContact(b2Contact*) override { ++touches; }
  void EndContact(b2Contact*) override { ++touches; }
  int touches = 0;
};

BareWorld CopyWorld(const b2World& from, const Level& level) {
  BareWorld bare;
  bare.world = std::make_unique<b2World>(from.GetGravity());
  for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
    b2BodyDef def;
    def.type = b->GetType();
    def.position = b->GetPosition();
    def.angle = b->GetAngle();
    def.linearVelocity = b->GetLinearVelocity();
    def.fixedRotation = b->IsFixedRotation();
    def.gravityScale = b->GetGravityScale();
    def.bullet = b->IsBullet();
    def.allowSleep = b->IsSleepingAllowed();
    b2Body* copy = bare.world->CreateBody(&def);
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fd;
      fd.shape = f->GetShape();
      fd.density = f->GetDensity();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.isSensor = f->IsSensor();
      fd.filter = f->GetFilterData();
      copy->CreateFixture(&fd);
    }
    if (def.type == b2_dynamicBody) {
      b2MassData mass;
      b->GetMassData(&mass);
      copy->SetMassData(&mass);
    }
    if (def.type == b2_dynamicBody) {
      const Walker* nearest = nullptr;
      for (const Walker* w : level.walkers) {
        if (!nearest || std::fabs(w->minX + 2.0f - def.position.x) < std::fabs(nearest->minX + 2.0f - def.position.x)) nearest = w;
      }
      if (nearest) bare.walkers.push_back({copy, nearest->speed, nearest->minX, nearest->maxX});
    } else if (def.type == b2_kinematicBody) {
      std::size_t best = 0;
      for (std::size_t i = 1; i < level.platformStarts.size(); ++i) {
        if (std::fabs(level.platformStarts[i].x - def.position.x) < std::fabs(level.platformStarts[best].x - def.position.x)) best = i;
      }
      bare.platforms.push_back({copy, level.platformStarts[best], best});
    }
  }
  return bare;
}

void BM_BareBox2DStep(benchmark::State& state) {
  Engine e;
  RegisterPhysicsComponents();
  Level level = Build(e);
  PhysicsWorld& world = PhysicsWorld::Get();
  float t = 0.0f;
  for (int i = 0; i < 50; ++i) StepLevel(level, world, t);
  BareWorld bare = CopyWorld(world.Box2DWorld(), level);
  CountingListener listener;
  bare.world->SetContactListener(&listener);
  for (auto _ : state) {
    t += kStep;
    for (BareWorld::Platform& p : bare.platforms) {
      const float phase = static_cast<float>(p.index) * 0.7f;
      const b2Vec2 to{p.start.x + 2.0f * std::sin(t * 1.3f + phase), p.start.y + 0.5f * std::sin(t * 0.9f + phase)};
      // Moved as our layer moves a kinematic body placed by its transform: at the speed that gets it there.
      p.body->SetLinearVelocity((1.0f / kStep) * (to - p.body->GetPosition()));
    }
    for (BareWorld::Walker& w : bare.walkers) {
      const float x = w.body->GetPosition().x;
      if ((x > w.maxX && w.speed > 0.0f) || (x < w.minX && w.speed < 0.0f)) w.speed = -w.speed;
      w.body->SetLinearVelocity({w.speed, w.body->GetLinearVelocity().y});
    }
    bare.world->Step(kStep, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
    // Touching contacts are what our layer reports each step.
    int touching = 0;
    for (b2Contact* c = bare.world->GetContactList(); c; c = c->GetNext()) touching += c->IsTouching() ? 1 : 0;
    benchmark::DoNotOptimize(touching);
  }
  state.counters["bodies"] = static_cast<double>(bare.world->GetBodyCount());
  state.counters["contacts"] = static_cast<double>(bare.world->GetContactCount());
}
BENCHMARK(BM_BareBox2DStep)->Iterations(1000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// 224 enemies packed into a stretch of ground ten tiles wide, so they keep bumping into each
// other: whole frames at 50 a second, as the game runs them.
void BM_PackedEnemies(benchmark::State& state) {
  Engine e;
  RegisterPhysicsComponents();
  const float groundTop = BuildGround(e);
  constexpr int kEnemies = 224;
  constexpr int kPerRow = 12;
  for (int i = 0; i < kEnemies; ++i) {
    const float x = 60.0f + static_cast<float>(i % kPerRow) * 0.85f;
    const float y = groundTop + 0.5f + static_cast<float>(i / kPerRow) * 0.85f;
    AddWalker(e, x, y, 2.0f, i % 2 == 0 ? 1.5f : -1.5f);
  }
  for (int i = 0; i < 100; ++i) e.Tick(kStep);  // let the pile settle
  for (auto _ : state) e.Tick(kStep);
  state.counters["contacts"] = static_cast<double>(PhysicsWorld::Get().ContactCount());
}
BENCHMARK(BM_PackedEnemies)->Iterations(1000)->Repetitions(3)->Unit(benchmark::kMicrosecond);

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
