/*
 * Checks three kinds of single shared instance: a component on a game object, a plain object, and
 * an asset loaded by type name. The helper types count the calls of their set-up hook, which tells
 * an instance made on demand (1) from one found in a scene or loaded from a file (0). Asking again
 * must return the same instance without another set-up.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/Singleton.h"
#include "core/SingletonObject.h"
#include "core/SingletonScriptableObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestGame.h"

using ::testing::Contains;
using SingletonTest = support::GameTest;

namespace coretest {

class Service final : public Singleton<Service> {
 public:
  int created = 0;

 protected:
  void OnCreated() override { ++created; }
};

class Counter final : public SingletonObject<Counter> {
 public:
  // Atomic because the constructor may run on whichever thread asks first; a second construction
  // would show as a count above 1.
  static inline std::atomic<int> made{0};
  int created = 0;
  Counter() { ++made; }

 protected:
  void OnCreated() override { ++created; }
};

class AudienceRules final : public SingletonScriptableObject<AudienceRules> {
 public:
  int interInterval = 25;
  std::string name = "default";
  int created = 0;

  // The keys must match those in the JSON file, whose values replace the defaults above.
  void Fields(engine::FieldVisitor& f) override {
    f("interInterval", interInterval);
    f("name", name);
  }

 protected:
  void OnCreate() override { ++created; }
};

}  // namespace coretest

namespace {

using coretest::AudienceRules;
using coretest::Counter;
using coretest::Service;

TEST_F(SingletonTest, MadeOnDemandIsNamedAfterItsTypeAndSurvivesSceneChanges) {
  engine.RegisterScene("Menu", [] {});
  engine.RegisterScene("Play", [] {});
  ASSERT_TRUE(LoadScene("Menu"));
  Service* first = Service::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Service::Instance(), first);
  EXPECT_EQ(first->created, 1);
  // The name carries the namespace, unlike the asset's file name, so moving Service elsewhere
  // changes it.
  EXPECT_EQ(first->gameObject()->name, "coretest::Service");
  EXPECT_EQ(engine::FindObjectsOfType<Service>().size(), 1u);

  ASSERT_TRUE(LoadScene("Play"));
  EXPECT_EQ(Service::Instance(), first);
  EXPECT_EQ(first->created, 1);
  EXPECT_TRUE(Logged(engine::LogLevel::Error).empty());
}

TEST_F(SingletonTest, FoundInASceneIsUsedAndItsEndStopsTheType) {
  engine.RegisterScene("Play", [] {});
  engine.RegisterScene("Menu", [] {});
  ASSERT_TRUE(LoadScene("Play"));
  Service* placed = Add<Service>(MakeObject("services"));
  EXPECT_EQ(Service::Instance(), placed);
  EXPECT_EQ(placed->created, 0) << "only a made one is set up";
  EXPECT_EQ(engine::FindObjectsOfType<Service>().size(), 1u);

  // The placed component belongs to Play and ends with it, unlike one made on demand. Asking twice
  // afterwards shows that a later call makes no replacement either.
  ASSERT_TRUE(LoadScene("Menu"));
  EXPECT_EQ(Service::Instance(), nullptr);
  EXPECT_EQ(Service::Instance(), nullptr);
  EXPECT_TRUE(engine::FindObjectsOfType<Service>().empty()) << "nothing is made once quitting";
  EXPECT_THAT(Logged(engine::LogLevel::Error), Contains("applicationIsQuitting"));
}

TEST_F(SingletonTest, ObjectIsMadeOnceEvenWhenAskedFromTwoThreads) {
  Counter::made = 0;
  std::vector<Counter*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // Each thread writes its own slot of a vector sized beforehand, so the results need no lock;
    // they are read after the joins.
    threads.emplace_back([&seen, i] { seen[i] = &Counter::Instance(); });
  }
  for (std::thread& t : threads) t.join();
  for (Counter* c : seen) EXPECT_EQ(c, &Counter::Instance());
  EXPECT_EQ(Counter::made.load(), 1);
  EXPECT_EQ(Counter::Instance().created, 1);
}

TEST_F(SingletonTest, ScriptableObjectMissingIsABlankAssetSetUpOnce) {
  EXPECT_EQ(AudienceRules::FileName(), "AudienceRules");
  EXPECT_EQ(AudienceRules::ResourcePath(), "AudienceRules");
  AudienceRules& rules = AudienceRules::Instance();
  EXPECT_EQ(rules.created, 1);
  EXPECT_EQ(rules.interInterval, 25);
  EXPECT_EQ(&AudienceRules::Instance(), &rules);
  EXPECT_EQ(rules.created, 1);
  EXPECT_TRUE(Logged(engine::LogLevel::Error).empty());
}

TEST_F(SingletonTest, ScriptableObjectLoadsItsAssetByTypeName) {
  support::TempDir root;
  std::ofstream(root / "AudienceRules.json") << R"({"interInterval": 40, "name": "served"})";
  // Set before the first Instance call, since the instance is kept once obtained. The temporary
  // stream above is already closed, so its text has been written out.
  engine::Resources::SetRoot(root.path());
  AudienceRules& rules = AudienceRules::Instance();
  EXPECT_EQ(rules.interInterval, 40);
  EXPECT_EQ(rules.name, "served");
  EXPECT_EQ(rules.created, 0) << "a loaded asset is not set up as blank";
}

}  // namespace
