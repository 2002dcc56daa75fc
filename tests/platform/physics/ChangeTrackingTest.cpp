// The step looks only at colliders that changed or moved: every kind of change must still reach
// the simulation at the next step, however long the collider sat still before it.
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace physicstest;

namespace {

// A part of a field written alone would slip past its owner, so it must not compile.
static_assert(!std::is_assignable_v<decltype((std::declval<BoxCollider2D&>().size.x)), float>);
static_assert(!std::is_assignable_v<decltype((std::declval<Collider2D&>().offset.y)), float>);
// Assigning the whole vector has to keep compiling. The doubled parentheses make decltype give the
// type of the expression, reference and constness included, so the checks ask whether that very
// expression can be assigned to.
static_assert(std::is_assignable_v<decltype((std::declval<BoxCollider2D&>().size)), Vector2>);
static_assert(!std::is_assignable_v<decltype((std::declval<Transform&>().localPosition.x)), float>);
static_assert(!std::is_assignable_v<decltype((std::declval<Transform&>().localScale.y)), float>);

class PhysicsChangeTest;

// A scene that has settled: a ground, a resting box on it and a still thing beside them.
struct Scene {
  GameObject* ground = nullptr;
  GameObject* box = nullptr;
  GameObject* thing = nullptr;
  GameObject* platform = nullptr;  // a kinematic body moving right at 2 m/s
  // It already exists when the scene settles, so at the swap nothing but the body's pointer to its
  // material changes.
  std::shared_ptr<PhysicsMaterial2D> spare;  // made before the rest, for a change of material
};

// One row of the table: three steps that share the same Scene. The test runs build, 60 steps,
// change, one step, then check. A change or a check may run further steps of its own when the
// effect needs time to show.
struct ChangeCase {
  const char* name;
  // Puts the thing together (before the scene settles).
  std::function<void(PhysicsChangeTest&, Scene&)> build;
  // The change, made after 60 still steps.
  std::function<void(PhysicsChangeTest&, Scene&)> change;
  // What holds some steps later.
  std::function<void(PhysicsChangeTest&, Scene&)> check;
};

// The case functions and ChildBox are not members of the fixture, so they can use its helpers only
// under public names. The using lines provide those names.
class PhysicsChangeTest : public PhysicsTest, public testing::WithParamInterface<ChangeCase> {
 public:
  using PhysicsTest::Body;
  using PhysicsTest::Box;
  using PhysicsTest::Get;
  using PhysicsTest::Make;
  using PhysicsTest::PhysicsSteps;
  using PhysicsTest::Pos;
};

// Any collider at the point counts, whichever object owns it, so a probe must lie clear of the
// ground, the box and the platform. The cases therefore probe around the thing's own spot at (6,
// 2).
bool Solid(Vector2 p) { return Physics2D::OverlapPoint(p) != nullptr; }

// A static box on a child of the thing, on the thing's spot.
GameObject* ChildBox(PhysicsChangeTest& fx, Scene& s) {
  // The position is a world position even under a parent, so the child starts with no offset from
  // the thing. No body kind is given, which leaves it a static collider that can move only because
  // an ancestor moves.
  return fx.Box("Child", {6.0f, 2.0f}, {1.0f, 1.0f}, std::nullopt, s.thing->transform());
}

// Both halves are needed: the first fails if the shape did not arrive, the second if it stayed
// behind. The new x has to be more than half a box from 6, or the box at its new place would cover
// the old spot too.
void ExpectBoxAt(float x) {
  EXPECT_TRUE(Solid({x, 2.0f})) << "at " << x;
  EXPECT_FALSE(Solid({6.0f, 2.0f})) << "still on its old spot";
}

// Build runs after the common objects exist, so a case may add to the ground, box, platform or
// thing, and before the 60 steps, so what it adds has long been known to the step when the change
// comes.
TEST_P(PhysicsChangeTest, ReachesTheNextStepAfterALongRest) {
  const ChangeCase& c = GetParam();
  Scene s;
  s.ground = Ground();
  s.box = Box("Box", {0.0f, 0.5f}, {1.0f, 1.0f});
  s.platform = Box("Platform", {-10.0f, 3.0f}, {2.0f, 0.4f}, RigidbodyType2D::Kinematic);
  Body(s.platform)->velocity = {2.0f, 0.0f};
  s.thing = Make("Thing", {6.0f, 2.0f});
  c.build(*this, s);
  PhysicsSteps(60);
  // This has to hold before the change is made: the cases that drop or slide the box would prove
  // nothing if it were not lying on the ground. A failure ends the test here.
  ASSERT_NEAR(Pos(s.box).y, 0.5f, 0.03f) << "the box rests on the ground";
  c.change(*this, s);
  // One step and no more, so a change that is picked up a step late fails. Cases that wait longer
  // do so in their own check.
  PhysicsSteps(1);
  c.check(*this, s);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PhysicsChangeTest,
    testing::Values(
        ChangeCase{"PolygonPointsReplaced",
                   [](PhysicsChangeTest&, Scene& s) { s.thing->AddComponent<PolygonCollider2D>(); },
                   [](PhysicsChangeTest& fx, Scene& s) {
                     // The new square reaches one unit to each side of the thing at (6, 2), so in
                     // the world it spans x 5 to 7 and y 1 to 3.
                     fx.Get<PolygonCollider2D>(s.thing).points = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
                   },
                   [](PhysicsChangeTest&, Scene&) {
                     // The first point is 0.2 inside the square's upper right corner, the second
                     // 0.2 beyond its right side, so the pair catches a shape that is too small as
                     // well as one that is too large.
                     EXPECT_TRUE(Solid({6.8f, 2.8f}));
                     EXPECT_FALSE(Solid({7.2f, 2.0f}));
                   }},
        ChangeCase{"EdgePointsReplaced", [](PhysicsChangeTest&, Scene& s) { s.thing->AddComponent<EdgeCollider2D>(); },
                   [](PhysicsChangeTest& fx, Scene& s) { fx.Get<EdgeCollider2D>(s.thing).points = {{-1, 1}, {1, 1}}; },
                   [](PhysicsChangeTest&, Scene&) {
                     // The edge lies at local y 1, so at world y 2 + 1 = 3. A line is cast because
                     // a point test finds no inside in an edge.
                     EXPECT_NEAR(Physics2D::Linecast({6.0f, 9.0f}, {6.0f, 2.5f}).point.y, 3.0f, 1e-3f);
                   }},
        ChangeCase{"StaticMovedByItsTransform",
                   [](PhysicsChangeTest&, Scene& s) { s.thing->AddComponent<BoxCollider2D>(); },
                   [](PhysicsChangeTest&, Scene& s) { s.thing->transform()->SetPosition({9.0f, 2.0f, 0.0f}); },
                   [](PhysicsChangeTest&, Scene&) {
                     EXPECT_TRUE(Solid({9.0f, 2.0f}));
                     EXPECT_FALSE(Solid({6.0f, 2.0f}));
                   }},
        ChangeCase{"StaticScaled",
                   [](PhysicsChangeTest&, Scene& s) { s.thing->AddComponent<BoxCollider2D>(); },
                   [](PhysicsChangeTest&, Scene& s) { s.thing->transform()->localScale = {3.0f, 1.0f, 1.0f}; },
                   [](PhysicsChangeTest&, Scene&) { EXPECT_TRUE(Solid({7.2f, 2.0f})); }},
        ChangeCase{"GroundLayerChanged", [](PhysicsChangeTest&, Scene&) { Physics2D::IgnoreLayerCollision(0, 5, true); },
                   [](PhysicsChangeTest&, Scene& s) { s.ground->layer = 5; },
                   [](PhysicsChangeTest& fx, Scene& s) {
                     // The ignored layer pair was set in build and had no effect until the ground
                     // took layer 5. A resting box needs time to fall, so 30 more steps run before
                     // its centre, which was at 0.5, is compared with 0.
                     fx.PhysicsSteps(30);
                     EXPECT_LT(fx.Pos(s.box).y, 0.0f) << "it falls through the ground it no longer meets";
                   }},
        ChangeCase{"BodyLayerChanged", [](PhysicsChangeTest&, Scene&) { Physics2D::IgnoreLayerCollision(0, 6, true); },
                   [](PhysicsChangeTest&, Scene& s) { s.box->layer = 6; },
                   [](PhysicsChangeTest& fx, Scene& s) {
                     // The same fall, but here the layer changes on the moving side of the pair
                     // and the ground is left alone.
                     fx.PhysicsSteps(30);
                     EXPECT_LT(fx.Pos(s.box).y, 0.0f);
                   }},
        ChangeCase{"BodyMaterialChanged",
                   [](PhysicsChangeTest& fx, Scene& s) {
                     // The material goes on the body, not on the collider, so the collider has to
                     // take its friction from there.
                     auto ice = std::make_shared<PhysicsMaterial2D>();
                     ice->friction = 0.0f;
                     fx.Body(s.box)->sharedMaterial = ice;
                     s.spare = std::make_shared<PhysicsMaterial2D>();
                     s.spare->friction = 1.0f;
                   },
                   [](PhysicsChangeTest& fx, Scene& s) {
                     // The slide is part of the change: the contact with the ground is already in
                     // use without friction when the material is swapped. The kept speed of 3
                     // shows that the first material had taken effect.
                     fx.Body(s.box)->velocity = {3.0f, 0.0f};
                     fx.PhysicsSteps(10);
                     EXPECT_NEAR(fx.Body(s.box)->velocity.x, 3.0f, 1e-3f) << "ice on ice";
                     fx.Body(s.box)->sharedMaterial = s.spare;  // the box's collider wears its body's
                   },
                   [](PhysicsChangeTest& fx, Scene& s) {
                     fx.PhysicsSteps(40);
                     // Friction has to bring the box from 3 to a stop. If the step went on using
                     // the old material, the speed would still be near 3.
                     EXPECT_NEAR(fx.Body(s.box)->velocity.x, 0.0f, 1e-3f);
                   }},
        ChangeCase{"TriggerSetWhileSwitchedOff", [](PhysicsChangeTest&, Scene&) {},
                   [](PhysicsChangeTest& fx, Scene& s) {
                     // No step runs between the three calls. The step therefore sees a collider
                     // that is enabled as before, and must still notice that its trigger flag is
                     // different.
                     BoxCollider2D& g = fx.Get<BoxCollider2D>(s.ground);
                     g.SetEnabled(false);
                     g.isTrigger = true;
                     g.SetEnabled(true);
                   },
                   [](PhysicsChangeTest& fx, Scene& s) {
                     fx.PhysicsSteps(30);
                     EXPECT_LT(fx.Pos(s.box).y, 0.0f) << "it sinks through a trigger";
                   }},
        ChangeCase{"ChangedThenDestroyed",
                   [](PhysicsChangeTest&, Scene& s) { s.thing->AddComponent<BoxCollider2D>(); },
                   [](PhysicsChangeTest& fx, Scene& s) {
                     // The resize and the destruction fall between the same two steps, so a
                     // collider with a change still to be handled is gone by the time the step
                     // runs. The step must neither use it nor leave its shape behind.
                     fx.Get<BoxCollider2D>(s.thing).size = {3.0f, 3.0f};
                     Engine::Get().DestroyImmediate(s.thing);
                     // The object is gone, so the pointer is cleared and the check probes the
                     // place instead.
                     s.thing = nullptr;
                   },
                   [](PhysicsChangeTest&, Scene&) { EXPECT_FALSE(Solid({6.0f, 2.0f})); }},
        ChangeCase{"StaticPutOnAMovingBody",
                   [](PhysicsChangeTest&, Scene& s) { s.thing->AddComponent<BoxCollider2D>()->size = {0.2f, 0.2f}; },
                   [](PhysicsChangeTest&, Scene& s) {
                     // With false the thing keeps its local values instead of its world place. The
                     // next line then sets it one unit above the platform's centre.
                     s.thing->transform()->SetParent(s.platform->transform(), false);
                     s.thing->transform()->localPosition = {0.0f, 1.0f, 0.0f};
                   },
                   [](PhysicsChangeTest& fx, Scene& s) {
                     // The collider had no body until now, so the step has to move its shape from
                     // the static side to the platform's body. The next lines then check that it
                     // really travels with that body.
                     EXPECT_EQ(fx.Get<BoxCollider2D>(s.thing).attachedRigidbody(), fx.Body(s.platform));
                     fx.PhysicsSteps(10);
                     // The platform keeps moving, so its place is read after the steps and the
                     // collider is compared with that, not with a fixed number.
                     const Vector2 at = fx.Pos(s.platform);
                     EXPECT_NEAR(fx.Get<BoxCollider2D>(s.thing).bounds().center.x, at.x, 1e-3f) << "it rides along";
                     EXPECT_NEAR(fx.Get<BoxCollider2D>(s.thing).bounds().center.y, at.y + 1.0f, 1e-3f);
                   }},
        ChangeCase{"StaticMovedByItsParent", [](PhysicsChangeTest& fx, Scene& s) { ChildBox(fx, s); },
                   [](PhysicsChangeTest&, Scene& s) { s.thing->transform()->localPosition = {9.0f, 2.0f, 0.0f}; },
                   [](PhysicsChangeTest&, Scene&) { ExpectBoxAt(9.0f); }},
        ChangeCase{"StaticMovedByItsGrandparent",
                   [](PhysicsChangeTest& fx, Scene& s) {
                     // Both descendants sit on the thing's spot. The change writes the thing
                     // alone, so the move has to pass through an object without a collider to
                     // reach the shape two levels down: 6 + 3 = 9.
                     GameObject* mid = fx.Make("Mid", {6.0f, 2.0f}, s.thing->transform());
                     fx.Box("Grandchild", {6.0f, 2.0f}, {1.0f, 1.0f}, std::nullopt, mid->transform());
                   },
                   [](PhysicsChangeTest&, Scene& s) { s.thing->transform()->Translate({3.0f, 0.0f, 0.0f}); },
                   [](PhysicsChangeTest&, Scene&) { ExpectBoxAt(9.0f); }},
        ChangeCase{"StaticOnePartOfTheScaleWritten", [](PhysicsChangeTest& fx, Scene& s) { ChildBox(fx, s); },
                   [](PhysicsChangeTest&, Scene& s) { s.thing->transform()->GetChild(0)->localScale.SetX(3.0f); },
                   [](PhysicsChangeTest&, Scene&) { EXPECT_TRUE(Solid({7.2f, 2.0f})); }},
        ChangeCase{"ColliderMovedOnItsBody",
                   [](PhysicsChangeTest& fx, Scene& s) {
                     // The rider starts at world (-10, 4) over a platform at (-10, 3), so its
                     // local place is (0, 1).
                     fx.Make("Rider", {-10.0f, 4.0f}, s.platform->transform())->AddComponent<BoxCollider2D>()->size = {0.2f, 0.2f};
                   },
                   [](PhysicsChangeTest&, Scene& s) {
                     // Only the child is written. Its shape must move on the body from 1 to 3
                     // above the centre, while the body itself goes on as before.
                     s.platform->transform()->GetChild(0)->localPosition = {0.0f, 3.0f, 0.0f};
                   },
                   [](PhysicsChangeTest& fx, Scene& s) {
                     const BoxCollider2D& rider = fx.Get<BoxCollider2D>(s.platform->transform()->GetChild(0)->gameObject());
                     EXPECT_NEAR(rider.bounds().center.x, fx.Pos(s.platform).x, 1e-3f);
                     EXPECT_NEAR(rider.bounds().center.y, fx.Pos(s.platform).y + 3.0f, 1e-3f);
                   }},
        ChangeCase{"StaticReparentedThenItsNewParentMoved",
                   [](PhysicsChangeTest& fx, Scene& s) {
                     s.thing->AddComponent<BoxCollider2D>();
                     fx.Make("Holder", {20.0f, 2.0f});
                   },
                   [](PhysicsChangeTest& fx, Scene& s) {
                     // The scene has no field for the holder, so it is found by the name that
                     // build gave it.
                     Transform* holder = GameObject::Find("Holder")->transform();
                     // With true the thing keeps its world place, so under a holder at x 20 its
                     // local x becomes 6 - 20 = -14.
                     s.thing->transform()->SetParent(holder, true);
                     // This step deals with the new parent on its own. The holder's move
                     // afterwards is then a separate change, and it reaches the shape only if the
                     // step now follows the new parent. The thing itself is not written again.
                     fx.PhysicsSteps(1);
                     EXPECT_TRUE(Solid({6.0f, 2.0f})) << "kept its place in the world";
                     holder->Translate({3.0f, 0.0f, 0.0f});
                   },
                   [](PhysicsChangeTest&, Scene&) { ExpectBoxAt(9.0f); }},
        ChangeCase{"ParentMovedThenDestroyed", [](PhysicsChangeTest& fx, Scene& s) { ChildBox(fx, s); },
                   [](PhysicsChangeTest&, Scene& s) {
                     // The parent's move has not yet reached the child's collider when both are
                     // destroyed. The check looks at the old and the new spot, since a leftover
                     // shape could be at either.
                     s.thing->transform()->localPosition = {9.0f, 2.0f, 0.0f};
                     Engine::Get().DestroyImmediate(s.thing);
                     s.thing = nullptr;
                   },
                   [](PhysicsChangeTest&, Scene&) {
                     EXPECT_FALSE(Solid({6.0f, 2.0f}));
                     EXPECT_FALSE(Solid({9.0f, 2.0f}));
                   }},
        ChangeCase{"ParentMovedAsABodyCame", [](PhysicsChangeTest& fx, Scene& s) { ChildBox(fx, s); },
                   [](PhysicsChangeTest& fx, Scene& s) {
                     // A new body makes the step look at everything once; what it follows must
                     // still be followed afterwards.
                     s.thing->transform()->localPosition = {9.0f, 2.0f, 0.0f};
                     // The new body arrives in the same step as the parent's move, and the box
                     // must still be found at 9 after it.
                     fx.Box("Late", {-5.0f, 0.5f});
                     fx.PhysicsSteps(1);
                     ExpectBoxAt(9.0f);
                     // The second move comes with no new body, so it is found only if the child is
                     // still tied to its parent's changes. The check then wants the box at 12 and
                     // nothing left at 9.
                     s.thing->transform()->localPosition = {12.0f, 2.0f, 0.0f};
                   },
                   [](PhysicsChangeTest&, Scene&) {
                     EXPECT_TRUE(Solid({12.0f, 2.0f}));
                     EXPECT_FALSE(Solid({9.0f, 2.0f}));
                   }}),
    ByName());

}  // namespace
