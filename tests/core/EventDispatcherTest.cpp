/*
 * Checks how events travel from a post to the registered callbacks, and how long the dispatcher
 * itself lives. Test listeners append a line to one shared call log, and each test registers,
 * posts and then takes the log to compare both the order and the arguments. The first group covers
 * order, removal, changes during a post, nested posts, exceptions and destroyed owners. The second
 * covers the dispatcher as a scene object that is made on first use, goes with its scene and
 * allows no second one beside it. Since asking for the instance creates it, absence has to be
 * checked before anything else touches the dispatcher.
 */
#include <gmock/gmock.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/EventDispatcherExtension.h"
#include "platform/engine/Engine.h"
#include "tests/support/TestGame.h"

using ::testing::ElementsAre;
using support::GameTest;

namespace {

// One log for all listeners, so the order of calls across different objects can be compared. It
// outlives a single test, which is why the fixture clears it.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// A listener that writes "<label>.<handler>[:<int argument>]" for every call.
class Listener final : public engine::Component {
 public:
  std::string label = "L";
  // Lets a test change registrations or post again while a post is still running.
  std::function<void()> during;  // runs inside OnEvent, after the note

  void OnEvent(const std::any& param) {
    Note("OnEvent", param);
    if (during) during();
  }
  void OnOther(const std::any& param) { Note("OnOther", param); }
  void OnPlain() { Calls().push_back(label + ".OnPlain"); }
  void Fail(const std::any&) { throw std::runtime_error("listener broke"); }

  // Builds a new callback on each call. Removing with it works only because callbacks compare by
  // owner and handler, not by identity.
  EventCallback Event() { return EventCallback::Bind(this, &Listener::OnEvent); }

 private:
  void Note(const char* handler, const std::any& param) {
    std::string line = label + "." + handler;
    // The pointer form of any_cast gives null instead of throwing, so a post without an argument,
    // or with another type, is noted without the ":<int>" ending.
    if (const int* day = std::any_cast<int>(&param)) line += ":" + std::to_string(*day);
    Calls().push_back(line);
  }
};

// Clears the log on both sides of a test, so that neither earlier tests nor late calls during
// teardown leak into the next one.
class EventDispatcherTest : public GameTest {
 protected:
  EventDispatcherTest() { Calls().clear(); }
  ~EventDispatcherTest() override { Calls().clear(); }

  Listener* MakeListener(const std::string& label) {
    Listener* l = Add<Listener>(MakeObject(label));
    l->label = label;
    return l;
  }
  // Empties the log as it reads it, so each expectation sees just the calls made since the last
  // one.
  static std::vector<std::string> TakeCalls() {
    std::vector<std::string> out = Calls();
    Calls().clear();
    return out;
  }
  static EventDispatcher& D() { return EventDispatcher::Instance(); }
  // Uses count, which doesn't insert a key, so looking can't change what is being looked at.
  static bool HasKey(EventID id) { return D().listeners().count(id) > 0; }
};

TEST_F(EventDispatcherTest, CallsInRegistrationOrderWithTheArgument) {
  Listener* a = MakeListener("A");
  Listener* b = MakeListener("B");
  D().RegisterListener(EventID::ClaimDailyReward, a->Event());
  D().RegisterListener(EventID::ClaimDailyReward, b->Event());
  // A second registration of the same callback is kept, not merged: A is called twice, each time
  // at its own place in the order.
  D().RegisterListener(EventID::ClaimDailyReward, a->Event());
  D().RegisterListener(EventID::ClaimDailyReward, EventCallback::Bind(b, &Listener::OnPlain));
  D().PostEvent(EventID::ClaimDailyReward, 4);
  EXPECT_THAT(TakeCalls(), ElementsAre("A.OnEvent:4", "B.OnEvent:4", "A.OnEvent:4", "B.OnPlain"));
  D().PostEvent(EventID::ClaimDailyRewardx2, 4);  // nobody listens
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(EventDispatcherTest, RemovingTheLastCallbackKeepsTheKeyUntilTheNextPost) {
  Listener* a = MakeListener("A");
  D().RegisterListener(EventID::WinPlayer, a->Event());
  D().RemoveListener(EventID::WinPlayer, a->Event());
  // Must hold before the next line, since at() throws when the key is missing. An empty list stays
  // under its key until a post finds it and drops the key.
  ASSERT_TRUE(HasKey(EventID::WinPlayer));
  EXPECT_TRUE(D().listeners().at(EventID::WinPlayer).empty());
  D().PostEvent(EventID::WinPlayer);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_FALSE(HasKey(EventID::WinPlayer));
}

TEST_F(EventDispatcherTest, RemovalTakesOutTheLastEqualRegistrationOnly) {
  Listener* a = MakeListener("A");
  Listener* b = MakeListener("B");
  D().RegisterListener(EventID::YetiDie, a->Event());
  D().RegisterListener(EventID::YetiDie, b->Event());
  D().RegisterListener(EventID::YetiDie, a->Event());
  D().RegisterListener(EventID::YetiDie, EventCallback());  // empty: keeps the key, adds nothing

  // Not equal: another owner with the same handler, the same owner with another handler.
  D().RemoveListener(EventID::YetiDie, EventCallback::Bind(MakeListener("C"), &Listener::OnEvent));
  D().RemoveListener(EventID::YetiDie, EventCallback::Bind(a, &Listener::OnOther));
  D().RemoveListener(EventID::MeetPlayer, a->Event());  // absent id: nothing
  D().PostEvent(EventID::YetiDie);
  // All three registrations survived the removals above. The absent arguments also show that a
  // plain post hands over no int.
  EXPECT_THAT(TakeCalls(), ElementsAre("A.OnEvent", "B.OnEvent", "A.OnEvent"));

  // The list is A, B, A. Taking out the last match leaves A, B; taking out the first would leave
  // B, A, so the order below tells them apart.
  D().RemoveListener(EventID::YetiDie, a->Event());
  D().PostEvent(EventID::YetiDie);
  EXPECT_THAT(TakeCalls(), ElementsAre("A.OnEvent", "B.OnEvent"));
  // Neither the removal for an id nobody registered nor the posts may create its key.
  EXPECT_FALSE(HasKey(EventID::MeetPlayer));
}

TEST_F(EventDispatcherTest, ChangesDuringAPostCountFromTheNextPost) {
  Listener* a = MakeListener("A");
  Listener* b = MakeListener("B");
  // Runs in the middle of the post: A takes itself out and B comes in. The running post must keep
  // to the callbacks it started with, so B is first heard on the second post, when A is already
  // gone.
  a->during = [a, b] {
    EventDispatcher::Instance().RemoveListener(EventID::HurtBoss, a->Event());
    EventDispatcher::Instance().RegisterListener(EventID::HurtBoss, b->Event());
  };
  D().RegisterListener(EventID::HurtBoss, a->Event());
  D().PostEvent(EventID::HurtBoss);
  EXPECT_THAT(TakeCalls(), ElementsAre("A.OnEvent"));
  D().PostEvent(EventID::HurtBoss);
  EXPECT_THAT(TakeCalls(), ElementsAre("B.OnEvent"));
}

TEST_F(EventDispatcherTest, PostsMayNest) {
  Listener* a = MakeListener("A");
  Listener* b = MakeListener("B");
  a->during = [] { EventDispatcher::Instance().PostEvent(EventID::DieBossSpider, 2); };
  D().RegisterListener(EventID::YetiDie, a->Event());
  D().RegisterListener(EventID::YetiDie, b->Event());
  D().RegisterListener(EventID::DieBossSpider, b->Event());
  D().PostEvent(EventID::YetiDie, 1);
  // The inner post runs to its end before the outer one goes on, so B hears 2 before 1.
  EXPECT_THAT(TakeCalls(), ElementsAre("A.OnEvent:1", "B.OnEvent:2", "B.OnEvent:1"));
}

TEST_F(EventDispatcherTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
  Listener* a = MakeListener("A");
  Listener* b = MakeListener("B");
  D().RegisterListener(EventID::FreeGift, a->Event());
  D().RegisterListener(EventID::FreeGift, EventCallback::Bind(a, &Listener::Fail));
  D().RegisterListener(EventID::FreeGift, b->Event());
  D().PostEvent(EventID::FreeGift);
  // The exception is caught for each callback on its own, so B, registered after the failing one,
  // is still reached. The log entry must carry both the event's name and the exception's text.
  EXPECT_THAT(TakeCalls(), ElementsAre("A.OnEvent", "B.OnEvent"));
  EXPECT_THAT(Logged(engine::LogLevel::Error),
              ElementsAre(::testing::HasSubstr("listener of event FreeGift failed: listener broke")));
}

TEST_F(EventDispatcherTest, ACallbackWhoseOwnerIsDestroyedIsSkipped) {
  Listener* a = MakeListener("A");
  Listener* b = MakeListener("B");
  D().RegisterListener(EventID::DiePlayer, a->Event());
  D().RegisterListener(EventID::DiePlayer, b->Event());
  engine::Component::Destroy(a->gameObject());
  Step();  // the memory goes at the frame's end
  // The pointer a dangles from here on. The dispatcher has to notice the lost owner without
  // calling into it.
  D().PostEvent(EventID::DiePlayer);
  EXPECT_THAT(TakeCalls(), ElementsAre("B.OnEvent"));
}

void NoteFree(const std::any&) { Calls().push_back("free"); }
void NoteOtherFree(const std::any&) { Calls().push_back("other"); }

// A free function can be bound with or without an owner. Removing the other function matches
// nothing, and removing the ownerless NoteFree must not match the one owned by A, so one call
// remains.
TEST_F(EventDispatcherTest, FreeHandlersAreEqualByOwnerAndFunction) {
  Listener* a = MakeListener("A");
  D().RegisterListener(EventID::RecivedItem, EventCallback::Bind(&NoteFree));
  D().RegisterListener(EventID::RecivedItem, EventCallback::Bind(a, &NoteFree));
  D().RemoveListener(EventID::RecivedItem, EventCallback::Bind(&NoteOtherFree));
  D().RemoveListener(EventID::RecivedItem, EventCallback::Bind(&NoteFree));
  D().PostEvent(EventID::RecivedItem);
  EXPECT_THAT(TakeCalls(), ElementsAre("free"));  // the owned one is left
}

// --- the dispatcher's own life ---

struct ShortcutCase {
  const char* name;
  std::function<void(const engine::Component*)> use;
};
// GoogleTest finds this overload through the argument's type and prints the case by name instead
// of dumping its bytes.
void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.name; }

class EventDispatcherShortcut : public EventDispatcherTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(EventDispatcherShortcut, MakesTheDispatcherOnFirstUse) {
  const engine::Component* someone = MakeListener("A");
  // Making a listener must not create the dispatcher, or the check after the call would prove
  // nothing.
  EXPECT_FALSE(EventDispatcher::HasInstance());
  GetParam().use(someone);
  EXPECT_TRUE(EventDispatcher::HasInstance());
  engine::GameObject* go = engine::GameObject::Find("Singleton - EventDispatcher");
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->GetComponent<EventDispatcher>(), &EventDispatcher::Instance());
  EXPECT_NE(go->sceneId(), -1) << "dies with its scene";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventDispatcherShortcut,
    ::testing::Values(ShortcutCase{"register",
                                   [](const engine::Component* c) {
                                     // The empty callback adds no listener, yet the call still has
                                     // to make the dispatcher.
                                     EventDispatcherExtension::RegisterListener(c, EventID::MeetPlayer, {});
                                   }},
                      ShortcutCase{"post", [](const engine::Component* c) {
                                     EventDispatcherExtension::PostEvent(c, EventID::MeetPlayer);
                                   }},
                      ShortcutCase{"post_with_argument", [](const engine::Component* c) {
                                     EventDispatcherExtension::PostEvent(c, EventID::MeetPlayer, 3);
                                   }},
                      ShortcutCase{"remove", [](const engine::Component* c) {
                                     // Even a removal, which has nothing to remove here, creates
                                     // the dispatcher. The scene-change test below depends on
                                     // knowing this.
                                     EventDispatcherExtension::RemoveListener(c, EventID::MeetPlayer, {});
                                   }}),
    [](const ::testing::TestParamInfo<ShortcutCase>& param) { return std::string(param.param.name); });

// Removes itself when its object goes, as listeners that register when enabled do.
class Unregistering final : public engine::Component {
 public:
  // Registration and removal each bind their own callback, and the two match because owner and
  // handler are equal.
  void OnEnable() override {
    EventDispatcherExtension::RegisterListener(this, EventID::VideoAvailable, EventCallback::Bind(this, &Unregistering::On));
  }
  void OnDisable() override {
    EventDispatcherExtension::RemoveListener(this, EventID::VideoAvailable, EventCallback::Bind(this, &Unregistering::On));
  }
  void On() { Calls().push_back("video"); }
};

TEST_F(EventDispatcherTest, ASceneChangeDropsEveryRegistration) {
  engine.RegisterScene("First", [] {});
  engine.RegisterScene("Second", [] {});
  ASSERT_TRUE(LoadScene("First"));
  Listener* a = MakeListener("A");
  EventDispatcherExtension::RegisterListener(a, EventID::WinPlayer, a->Event());
  // Its OnDisable calls the removal shortcut during teardown, and that shortcut creates a
  // dispatcher when there is none. The new scene must not end up with one made that way.
  MakeObject("first")->AddComponent<Unregistering>();  // removes while the scene is torn down

  ASSERT_TRUE(LoadScene("Second"));
  // Has to come before the posts, as the first of them makes a new dispatcher. A null sender is
  // accepted there.
  EXPECT_FALSE(EventDispatcher::HasInstance()) << "a fresh scene has no dispatcher";
  EventDispatcherExtension::PostEvent(nullptr, EventID::WinPlayer);
  EventDispatcherExtension::PostEvent(nullptr, EventID::VideoAvailable);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(EventDispatcher::Instance().listeners().empty());
  // Two posts and a direct access share one dispatcher; none of them made another.
  EXPECT_EQ(engine::FindObjectsOfType<EventDispatcher>().size(), 1u);
}

TEST_F(EventDispatcherTest, ASecondDispatcherInTheSceneDestroysItself) {
  engine::GameObject* placed = MakeObject("placed");
  EventDispatcher* first = Add<EventDispatcher>(placed);
  EXPECT_EQ(&EventDispatcher::Instance(), first) << "a placed dispatcher is the scene's";
  // A handle, unlike a raw pointer, can still be asked about the object after it is destroyed. The
  // whole extra object must go, not only its component.
  engine::Handle<engine::GameObject> extra = MakeObject("extra");
  Add<EventDispatcher>(extra.Get());
  Step();
  EXPECT_TRUE(extra.IsDestroyed());
  EXPECT_EQ(&EventDispatcher::Instance(), first);
}

}  // namespace
