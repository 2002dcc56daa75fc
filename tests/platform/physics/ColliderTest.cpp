// Colliders: shapes placed by world scale, mirroring and turns, shapes changed at run time, child
// colliders on their ancestor's body, static colliders, polygons and edges, the enabled and
// trigger flags, materials, and their editor fields.
#include <gmock/gmock.h>

#include <cmath>

#include "platform/engine/SceneData.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace physicstest;

namespace {

// Compares centre and full width and height in world units, not half sizes. A failed comparison
// does not stop the others, so one run shows every value that is off.
void ExpectBounds(const Bounds& b, Vector2 center, Vector2 size, float tol = 1e-3f) {
  EXPECT_NEAR(b.center.x, center.x, tol);
  EXPECT_NEAR(b.center.y, center.y, tol);
  EXPECT_NEAR(b.size().x, size.x, tol);
  EXPECT_NEAR(b.size().y, size.y, tol);
}

// The parent's scale multiplies the object's own, the rotation is in degrees, and the expected
// size is positive even where a scale is negative.
struct PlacementCase {
  const char* name;
  Vector3 parentScale;
  Vector3 scale;
  Vector3 rotation;
  Vector2 center;  // of a unit box with offset (1, 0.5)
  Vector2 size;
};
class PhysicsPlacementTest : public PhysicsTest, public testing::WithParamInterface<PlacementCase> {};

// The offset of (1, 0.5) is uneven on purpose of the check: a mirrored, swapped or unscaled axis
// each gives a different centre, which a centred box would not show.
TEST_P(PhysicsPlacementTest, ShapeFollowsWorldScaleMirrorAndTurn) {
  const PlacementCase& c = GetParam();
  GameObject* parent = Make("Parent", {0.0f, 0.0f});
  parent->transform()->localScale = c.parentScale;
  GameObject* go = Make("Thing", {0.0f, 0.0f}, parent->transform());
  go->transform()->localScale = c.scale;
  go->transform()->SetLocalEulerAngles(c.rotation);
  auto* box = go->AddComponent<BoxCollider2D>();
  box->offset = {1.0f, 0.5f};
  // The collider, its offset and the scales are all in place before this step, which is what
  // builds the shape that the bounds and the cast then look at.
  PhysicsSteps(1);
  ExpectBounds(box->bounds(), c.center, c.size);
  // The shape itself is there, not just its box: a line down its middle meets its top.
  RaycastHit2D hit = Physics2D::Linecast({c.center.x, 10.0f}, {c.center.x, -10.0f});
  // Stops here on a miss, since the hit point below would mean nothing.
  ASSERT_TRUE(hit);
  // The top is the centre plus half the height. In the Scaled case that is 1.5 + 3 * 0.5 = 3.
  EXPECT_NEAR(hit.point.y, c.center.y + c.size.y * 0.5f, 0.02f);
}
// The centre is the offset taken through scale and turn. For QuarterTurn, (1, 0.5) turned by 90
// degrees becomes (-0.5, 1). For MirroredParent, the x scale of -2 gives 1 * -2 = -2, while the
// width is 1 * 2 = 2. HalfTurnAboutY flips x just as NegativeXScale does.
INSTANTIATE_TEST_SUITE_P(
    Placements, PhysicsPlacementTest,
    testing::Values(PlacementCase{"Plain", {1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {1.0f, 0.5f}, {1, 1}},
                    PlacementCase{"Scaled", {1, 1, 1}, {2, 3, 1}, {0, 0, 0}, {2.0f, 1.5f}, {2, 3}},
                    PlacementCase{"NegativeXScale", {1, 1, 1}, {-1, 1, 1}, {0, 0, 0}, {-1.0f, 0.5f}, {1, 1}},
                    PlacementCase{"HalfTurnAboutY", {1, 1, 1}, {1, 1, 1}, {0, 180, 0}, {-1.0f, 0.5f}, {1, 1}},
                    PlacementCase{"QuarterTurn", {1, 1, 1}, {1, 1, 1}, {0, 0, 90}, {-0.5f, 1.0f}, {1, 1}},
                    PlacementCase{"MirroredParent", {-2, 1, 1}, {1, 1, 1}, {0, 0, 0}, {-2.0f, 0.5f}, {2, 1}}),
    ByName());

// Grows its object every frame, as a power-up does.
class Grower final : public Component {
 public:
  // One part of the scale has to go through SetX, because a plain assignment to x does not
  // compile. That is how the change becomes known to the transform's followers.
  void Update() override { transform()->localScale.SetX(transform()->localScale.x + 0.01f); }
};

TEST_F(PhysicsTest, ScaleChangingOverTimeIsFollowed) {
  GameObject* go = Box("Grows", {0.0f, 0.0f}, {1.0f, 1.0f}, std::nullopt);
  go->AddComponent<Grower>();
  for (int i = 0; i < 5; ++i) {
    PhysicsSteps(10);
    // The allowed gap is just over one growth of 0.01, so the shape may be one update behind the
    // transform but not two.
    EXPECT_NEAR(Get<BoxCollider2D>(go).bounds().size().x, go->transform()->localScale.x, 0.011f);
  }
  // The loop would also pass if nothing had grown, so this confirms that the updates ran. The
  // scale started at 1.
  EXPECT_GT(go->transform()->localScale.x, 1.5f);
}

// The expected centre and extent are world values for an object scaled by (2, 1), whereas size and
// offset are the local values written to the collider.
struct ShapeChangeCase {
  const char* name;
  bool circle;
  Vector2 size;    // box size, or (radius, 0)
  Vector2 offset;
  Vector2 center;
  // The full width and height, not half of them, since it is passed to ExpectBounds as the size.
  Vector2 extent;
};
class PhysicsShapeChangeTest : public PhysicsTest, public testing::WithParamInterface<ShapeChangeCase> {};

TEST_P(PhysicsShapeChangeTest, SizeOffsetAndRadiusChangeAtRunTime) {
  const ShapeChangeCase& c = GetParam();
  GameObject* go = Make("Thing", {0.0f, 0.0f});
  // An uneven scale shows which axis is applied to which value. A circle cannot be stretched, so
  // it takes the larger of the two.
  go->transform()->localScale = {2.0f, 1.0f, 1.0f};
  Collider2D* col = nullptr;
  if (c.circle) {
    col = go->AddComponent<CircleCollider2D>();
  } else {
    col = go->AddComponent<BoxCollider2D>();
  }
  // The shape is first built with its default values. What follows is then a change to an existing
  // shape and not part of its creation.
  PhysicsSteps(1);
  if (c.circle) {
    // The cast is right because the same flag chose the component type above.
    static_cast<CircleCollider2D*>(col)->radius = c.size.x;
  } else {
    static_cast<BoxCollider2D*>(col)->size = c.size;
  }
  col->offset = c.offset;
  PhysicsSteps(1);
  ExpectBounds(col->bounds(), c.center, c.extent);
}
// With the scale of (2, 1), BoxSize gives 1 * 2 by 2 * 1, so 2 by 2. BoxOffset moves the centre to
// (0.5 * 2, 0.3 * 1) = (1, 0.3). CircleRadius uses the larger scale: a radius of 1.2 * 2 = 2.4, so
// 4.8 across.
INSTANTIATE_TEST_SUITE_P(
    Changes, PhysicsShapeChangeTest,
    testing::Values(ShapeChangeCase{"BoxSize", false, {1.0f, 2.0f}, {0, 0}, {0, 0}, {2.0f, 2.0f}},
                    ShapeChangeCase{"BoxOffset", false, {1.0f, 1.0f}, {0.5f, 0.3f}, {1.0f, 0.3f}, {2.0f, 1.0f}},
                    ShapeChangeCase{"CircleRadius", true, {1.2f, 0.0f}, {0, 0}, {0, 0}, {4.8f, 4.8f}},
                    ShapeChangeCase{"CircleOffset", true, {0.5f, 0.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {2.0f, 2.0f}}),
    ByName());

TEST_F(PhysicsTest, ChildColliderBelongsToNearestBodyAbove) {
  Ground();
  GameObject* hero = Box("Hero", {0.0f, 3.0f}, {0.5f, 1.0f});
  GameObject* foot = Box("Foot", {0.0f, 2.4f}, {0.3f, 0.2f}, std::nullopt, hero->transform());
  // The foot reaches 0.7 below the hero's centre, his own box 0.5. As a trigger it does not hold
  // him up; a solid foot would stop him at 0.7.
  Get<BoxCollider2D>(foot).isTrigger = true;
  GameObject* hat = Make("Hat", {0.0f, 3.6f}, hero->transform());
  // The hat has neither body nor collider, so the search for the feather's body has to go on past
  // it to the hero.
  GameObject* feather = Box("Feather", {0.0f, 3.9f}, {0.1f, 0.1f}, std::nullopt, hat->transform());
  // A body on the object itself wins over one higher up, so the balloon's collider is not the
  // hero's although it is his child.
  GameObject* balloon = Box("Balloon", {0.0f, 5.0f}, {0.4f, 0.4f}, RigidbodyType2D::Kinematic, hero->transform());
  PhysicsSteps(1);
  EXPECT_EQ(Get<BoxCollider2D>(foot).attachedRigidbody(), Body(hero));
  EXPECT_EQ(Get<BoxCollider2D>(feather).attachedRigidbody(), Body(hero));
  EXPECT_EQ(Get<BoxCollider2D>(balloon).attachedRigidbody(), Body(balloon));
  PhysicsSteps(60);  // the hero has landed, carrying his child shapes
  EXPECT_NEAR(Pos(hero).y, 0.5f, 0.03f);
  // The foot was made 2.4 - 3 = -0.6 from the hero and must keep that distance after the fall. The
  // shape's bounds are compared here and the transform on the next line, as the two could drift
  // apart.
  EXPECT_NEAR(Get<BoxCollider2D>(foot).bounds().center.y, Pos(hero).y - 0.6f, 1e-3f);
  EXPECT_NEAR(Pos(foot).y, Pos(hero).y - 0.6f, 1e-4f);
}

TEST_F(PhysicsTest, ColliderWithoutBodyIsStatic) {
  GameObject* ledge = Box("Ledge", {0.0f, 0.0f}, {2.0f, 1.0f}, std::nullopt);
  GameObject* box = Box("Box", {0.0f, 2.0f});
  PhysicsSteps(80);
  EXPECT_EQ(Get<BoxCollider2D>(ledge).attachedRigidbody(), nullptr);
  // Compared exactly: a collider without a body must not be moved at all by the step, not even by
  // the box landing on it.
  EXPECT_EQ(Pos(ledge).y, 0.0f);
  // The ledge's top is at 0.5 and the box is 1 high, so its centre rests at 0.5 + 0.5 = 1.
  EXPECT_NEAR(Pos(box).y, 1.0f, 0.03f);
}

TEST_F(PhysicsTest, ConcavePolygonKeepsItsNotch) {
  GameObject* l = Make("L", {0.0f, 0.0f});
  // An L whose upper right quarter is missing. A convex outline would close that notch with a line
  // from (1, 0.5) to (0.5, 1), and the cast at x 0.75 would then stop at y 0.75 instead of 0.5.
  l->AddComponent<PolygonCollider2D>()->points = {{0, 0}, {1, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 1}};
  PhysicsSteps(1);
  EXPECT_NEAR(Physics2D::Linecast({0.75f, 5.0f}, {0.75f, -5.0f}).point.y, 0.5f, 1e-3f);
  EXPECT_NEAR(Physics2D::Linecast({0.25f, 5.0f}, {0.25f, -5.0f}).point.y, 1.0f, 1e-3f);
  EXPECT_TRUE(Physics2D::OverlapPoint({0.25f, 0.75f}));
  EXPECT_FALSE(Physics2D::OverlapPoint({0.75f, 0.75f}));
}

TEST_F(PhysicsTest, EdgeColliderHoldsFromBothSides) {
  GameObject* edge = Make("Edge", {0.0f, 0.0f});
  edge->AddComponent<EdgeCollider2D>()->points = {{-3, 0}, {0, 0.5f}, {3, 0}};
  GameObject* faller = Box("Faller", {-0.2f, 2.0f}, {0.5f, 0.5f});
  GameObject* riser = Box("Riser", {0.2f, -2.0f}, {0.5f, 0.5f});
  // Negative gravity makes this box fall upwards, so it meets the same edge from below.
  Body(riser)->gravityScale = -1.0f;
  PhysicsSteps(80);
  // The edge peaks at 0.5 in the middle. A box that went through would end far on the other side,
  // so rough limits near the peak are enough.
  EXPECT_GT(Pos(faller).y, 0.4f);
  EXPECT_LT(Pos(riser).y, 0.4f);
  EXPECT_FALSE(Physics2D::OverlapPoint({0.0f, 0.2f})) << "an edge has no inside";
}

TEST_F(PhysicsTest, DisabledColliderLetsGo) {
  GameObject* ground = Ground();
  GameObject* box = Box("Box", {0.0f, 0.5f});
  box->AddComponent<ContactLog>();
  // Lets the contact begin first, as there can be no exit without it.
  PhysicsSteps(5);
  Get<BoxCollider2D>(ground).SetEnabled(false);
  // Empties the log after the collider was switched off, so the exit found below must have been
  // reported by the step and not by SetEnabled itself.
  TakeLog();
  PhysicsSteps(1);
  EXPECT_THAT(TakeLog(), testing::Contains("Box CollisionExit Ground"));
  PhysicsSteps(30);
  EXPECT_LT(Pos(box).y, -0.5f);
  // The line runs just under the ground's top at y 0, where it would start inside the ground if
  // that still counted.
  EXPECT_FALSE(Physics2D::Linecast({0.0f, -0.2f}, {5.0f, -0.2f})) << "casts skip it too";
}

TEST_F(PhysicsTest, TriggerFlagSwitchedAtRunTime) {
  GameObject* ground = Ground();
  GameObject* box = Box("Box", {0.0f, 0.5f});
  box->AddComponent<ContactLog>();
  PhysicsSteps(5);
  BoxCollider2D* solid = &Get<BoxCollider2D>(ground);
  // The two still overlap, but as another kind of contact. The one step must therefore both end
  // the collision and begin the trigger overlap.
  solid->isTrigger = true;
  TakeLog();
  PhysicsSteps(1);
  std::vector<std::string> log = TakeLog();
  EXPECT_THAT(log, testing::Contains("Box CollisionExit Ground"));
  EXPECT_THAT(log, testing::Contains("Box TriggerEnter Ground"));
  PhysicsSteps(10);
  EXPECT_LT(Pos(box).y, 0.3f) << "it sinks through a trigger";
  // Going back to solid must end the overlap in the same way, with a trigger exit.
  solid->isTrigger = false;
  PhysicsSteps(1);
  EXPECT_THAT(TakeLog(), testing::Contains("Box TriggerExit Ground"));
}

TEST_F(PhysicsTest, BouncinessPutOnAtRunTime) {
  Ground();
  auto bouncy = std::make_shared<PhysicsMaterial2D>();
  bouncy->bounciness = 1.0f;
  GameObject* plain = Make("Plain", {-2.0f, 3.0f});
  plain->AddComponent<CircleCollider2D>();
  plain->AddComponent<Rigidbody2D>();
  GameObject* ball = Make("Ball", {2.0f, 3.0f});
  ball->AddComponent<CircleCollider2D>();
  ball->AddComponent<Rigidbody2D>();
  // The ball's collider is built with its default material first, so the bouncy one really is put
  // on an existing shape.
  PhysicsSteps(1);
  // Only the ball gets the material. The ground keeps its own, so the bounciness of one side has
  // to be enough.
  Get<CircleCollider2D>(ball).sharedMaterial = bouncy;
  PhysicsSteps(60);  // both have hit the ground once
  // Heights are gathered only after the first landing, or the starting height of 3 would count as
  // a bounce. The plain ball rests near 0.5, so it must stay under 0.6, while the other has to
  // climb above 2 again.
  float highestPlain = 0.0f;
  float highestBall = 0.0f;
  for (int i = 0; i < 60; ++i) {
    PhysicsSteps(1);
    highestPlain = std::max(highestPlain, Pos(plain).y);
    highestBall = std::max(highestBall, Pos(ball).y);
  }
  EXPECT_LT(highestPlain, 0.6f);
  EXPECT_GT(highestBall, 2.0f);
}

TEST_F(PhysicsTest, FrictionChangedWhileSliding) {
  Ground("Ground", 200.0f);
  auto ice = std::make_shared<PhysicsMaterial2D>();
  ice->friction = 0.0f;
  GameObject* box = Box("Box", {0.0f, 0.5f});
  BoxCollider2D* col = &Get<BoxCollider2D>(box);
  col->sharedMaterial = ice;
  PhysicsSteps(5);
  // Unlike the transform's and the collider's vectors, the velocity lets one part be written
  // alone.
  Body(box)->velocity.x = 4.0f;
  PhysicsSteps(25);
  EXPECT_NEAR(Body(box)->velocity.x, 4.0f, 1e-3f) << "ice keeps the speed";
  // The collider still points to the same material and the box has not left the ground. The new
  // friction must therefore reach a contact that is already in use, without any change to the
  // collider itself.
  ice->friction = 1.0f;  // the same material, changed in place
  PhysicsSteps(50);
  EXPECT_NEAR(Body(box)->velocity.x, 0.0f, 1e-4f);
}

// Four shapes that cannot be built: a box without width, a polygon whose points lie on one line,
// an offset that is not a number, and a box on a body scaled to no height. The step must carry on
// without them.
TEST_F(PhysicsTest, BrokenShapesAreLeftOut) {
  GameObject* a = Box("Flat", {0.0f, 0.0f}, {0.0f, 1.0f}, std::nullopt);
  GameObject* b = Make("Line", {2.0f, 0.0f});
  b->AddComponent<PolygonCollider2D>()->points = {{0, 0}, {1, 0}, {2, 0}};
  GameObject* c = Box("Lost", {4.0f, 0.0f}, {1.0f, 1.0f}, std::nullopt);
  Get<BoxCollider2D>(c).offset = {std::nanf(""), 0.0f};
  GameObject* d = Box("Squashed", {6.0f, 0.0f});
  d->transform()->localScale = {1.0f, 0.0f, 1.0f};
  PhysicsSteps(3);
  for (GameObject* go : {a, b, c}) EXPECT_FALSE(Physics2D::Linecast({Pos(go).x + 0.1f, 3}, {Pos(go).x + 0.1f, -3})) << go->name;
  // This one has a body and may move, so the check asks only that its position did not turn into
  // infinity or a non-number.
  EXPECT_TRUE(std::isfinite(Pos(d).y));
}

TEST_F(PhysicsTest, FieldsLoadFromSceneData) {
  const nlohmann::json node = nlohmann::json::parse(R"({
    "name": "Mushroom", "layer": 3,
    "components": [
      {"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 0.1, "gravityScale": 2,
       "constraints": "FreezeRotation", "angularDrag": 10},
      {"type": "CircleCollider2D", "radius": 0.25, "isTrigger": true, "offset": [0, 0.1],
       "sharedMaterial": {"friction": 0.1, "bounciness": 0.5}},
      {"type": "BoxCollider2D", "size": [2, 1]}
    ]})");
  std::vector<GameObject*> roots = BuildObjects(node, "inline.json");
  // Checked fatally, because the next line takes the first element.
  ASSERT_EQ(roots.size(), 1u);
  GameObject* go = roots[0];
  Rigidbody2D* rb = Body(go);
  ASSERT_NE(rb, nullptr);
  EXPECT_EQ(rb->bodyType, RigidbodyType2D::Kinematic);
  EXPECT_FLOAT_EQ(rb->mass, 0.1f);
  EXPECT_FLOAT_EQ(rb->gravityScale, 2.0f);
  EXPECT_EQ(rb->constraints, RigidbodyConstraints2D::FreezeRotation);
  CircleCollider2D* circle = &Get<CircleCollider2D>(go);
  EXPECT_TRUE(circle->isTrigger);
  EXPECT_FLOAT_EQ(circle->radius, 0.25f);
  // The material is written in the data as a nested object, so loading has to create one. The
  // pointer is checked before it is read.
  ASSERT_NE(circle->sharedMaterial, nullptr);
  EXPECT_FLOAT_EQ(circle->sharedMaterial->bounciness, 0.5f);
  EXPECT_EQ(Get<BoxCollider2D>(go).size, Vector2(2.0f, 1.0f));
  // Must come before the faulty data below, which logs errors on purpose.
  EXPECT_TRUE(Logged(LogLevel::Error).empty());

  // A copy shares the material, as copies of the same asset do.
  GameObject* copy = engine::Instantiate(go);
  // Compares the pointers, not the values: a separate material with equal numbers would fail.
  EXPECT_EQ(Get<CircleCollider2D>(copy).sharedMaterial, circle->sharedMaterial);

  const nlohmann::json bad = nlohmann::json::parse(R"({"components": [
      {"type": "BoxCollider2D", "sise": [1, 1], "sharedMaterial": {"friction": -1}}]})");
  // Two faults sit in one component, and both messages are expected, so the first must not end the
  // reading of the rest.
  BuildObjects(bad, "bad.json");
  EXPECT_THAT(Logged(LogLevel::Error), testing::Contains(testing::HasSubstr("unknown field 'sise'")));
  EXPECT_THAT(Logged(LogLevel::Error), testing::Contains(testing::HasSubstr("friction must be")));
}

// A child collider rides its moving body unchanged step after step; a change of its own local
// placement, or of the body's scale, moves its shape on the body at the next step.
struct RiderChangeCase {
  const char* name;
  Vector3 childPosition;
  Vector3 childScale;
  Vector3 bodyScale;
  Vector2 offset;  // of the shape's centre from the body's object
  Vector2 size;
};
class PhysicsChildShapeTest : public PhysicsTest, public testing::WithParamInterface<RiderChangeCase> {};

TEST_P(PhysicsChildShapeTest, ChangedPlacementOnAMovingBodyMovesTheShape) {
  const RiderChangeCase& c = GetParam();
  GameObject* hero = Box("Hero", {0.0f, 3.0f}, {0.5f, 0.5f});
  // Without gravity the hero moves along x alone, and nothing he could land on disturbs the
  // distances.
  Body(hero)->gravityScale = 0.0f;
  Body(hero)->velocity = {2.0f, 0.0f};
  GameObject* hand = Box("Hand", {0.5f, 3.0f}, {0.2f, 0.2f}, std::nullopt, hero->transform());
  PhysicsSteps(5);
  // Confirms the starting distance before the change: the hand was made at x 0.5 while the hero
  // was at 0.
  ExpectBounds(Get<BoxCollider2D>(hand).bounds(), Vector2(Pos(hero)) + Vector2{0.5f, 0.0f}, {0.2f, 0.2f});

  // All three are written in every case, also with the value they already have. The Unchanged case
  // shows that writing equal values leaves the shape where it was.
  hand->transform()->localPosition = c.childPosition;
  hand->transform()->localScale = c.childScale;
  hero->transform()->localScale = c.bodyScale;
  PhysicsSteps(1);
  ExpectBounds(Get<BoxCollider2D>(hand).bounds(), Vector2(Pos(hero)) + c.offset, c.size);
  // The shape must also stay right on later steps, when nothing has changed and the body simply
  // carries it along.
  PhysicsSteps(3);
  ExpectBounds(Get<BoxCollider2D>(hand).bounds(), Vector2(Pos(hero)) + c.offset, c.size);
}

// ChildGrown scales a hand of 0.2 by (2, 3), which gives 0.4 by 0.6. BodyFlipped scales the hero's
// x by -1, so the hand's 0.5 becomes -0.5 while its size stays positive.
INSTANTIATE_TEST_SUITE_P(
    Changes, PhysicsChildShapeTest,
    testing::Values(RiderChangeCase{"Unchanged", {0.5f, 0.0f, 0.0f}, {1, 1, 1}, {1, 1, 1}, {0.5f, 0.0f}, {0.2f, 0.2f}},
                    RiderChangeCase{"ChildMoved", {1.0f, 0.25f, 0.0f}, {1, 1, 1}, {1, 1, 1}, {1.0f, 0.25f}, {0.2f, 0.2f}},
                    RiderChangeCase{"ChildGrown", {0.5f, 0.0f, 0.0f}, {2, 3, 1}, {1, 1, 1}, {0.5f, 0.0f}, {0.4f, 0.6f}},
                    RiderChangeCase{"BodyFlipped", {0.5f, 0.0f, 0.0f}, {1, 1, 1}, {-1, 1, 1}, {-0.5f, 0.0f}, {0.2f, 0.2f}}),
    ByName());

}  // namespace
