#include <gmock/gmock.h>

#include "tests/platform/engine/EngineFixture.h"

using namespace enginetest;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(EngineTest, WorldPositionComposesParents) {
  GameObject* p = Make("P");
  p->transform()->localPosition = {2, 1, 0};
  p->transform()->SetLocalEulerAngles({0, 0, 90});
  p->transform()->localScale = {2, 2, 1};
  GameObject* c = Make("C", p->transform());
  c->transform()->localPosition = {1, 0, 0};
  ExpectNear(c->transform()->position(), {2, 3, 0});
  c->transform()->SetPosition({0, 0, 0});
  ExpectNear(c->transform()->position(), {0, 0, 0});
  ExpectNear(c->transform()->localPosition, {-0.5f, 1, 0});
  EXPECT_NEAR(c->transform()->eulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(EngineTest, NegativeXScaleMirrors) {
  GameObject* p = Make("P");
  p->transform()->localScale = {-1, 1, 1};
  GameObject* c = Make("C", p->transform());
  c->transform()->localPosition = {3, 1, 0};
  ExpectNear(c->transform()->position(), {-3, 1, 0});
  EXPECT_FLOAT_EQ(c->transform()->lossyScale().x, -1.0f);
}

TEST_F(EngineTest, ReparentKeepsWorldPlacementOrNot) {
  GameObject* platform = Make("Platform");
  platform->transform()->localPosition = {10, 5, 0};
  GameObject* hero = Make("Hero");
  hero->transform()->localPosition = {11, 6, 0};

  hero->transform()->SetParent(platform->transform());
  ExpectNear(hero->transform()->position(), {11, 6, 0});
  ExpectNear(hero->transform()->localPosition, {1, 1, 0});
  platform->transform()->localPosition = {12, 5, 0};
  ExpectNear(hero->transform()->position(), {13, 6, 0});  // rides along

  hero->transform()->SetParent(nullptr);  // detach to the root
  EXPECT_EQ(hero->transform()->parent(), nullptr);
  ExpectNear(hero->transform()->position(), {13, 6, 0});

  hero->transform()->SetParent(platform->transform(), false);
  ExpectNear(hero->transform()->localPosition, {13, 6, 0});
  ExpectNear(hero->transform()->position(), {25, 11, 0});
}

TEST_F(EngineTest, ReparentUnderOwnDescendantIsRefused) {
  GameObject* a = Make("A");
  GameObject* b = Make("B", a->transform());
  a->transform()->SetParent(b->transform());
  EXPECT_EQ(a->transform()->parent(), nullptr);
  EXPECT_EQ(b->transform()->parent(), a->transform());
}

TEST_F(EngineTest, ReparentUnderInactiveParentDisables) {
  GameObject* off = Make("Off");
  off->SetActive(false);
  GameObject* a = Make("A");
  Add(a);
  a->transform()->SetParent(off->transform());
  EXPECT_FALSE(a->activeInHierarchy());
  EXPECT_THAT(TakeCalls(), ::testing::ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable"));
}

TEST_F(EngineTest, Lookups) {
  GameObject* root = Make("Root");
  GameObject* a = Make("A", root->transform());
  GameObject* b = Make("B", root->transform());
  GameObject* leaf = Make("Leaf", b->transform());
  leaf->tag = "Finish";
  b->tag = "Finish";
  auto* r1 = Add(leaf);
  auto* r2 = Add(a);
  auto* r3 = Add(root);

  EXPECT_EQ(root->transform()->childCount(), 2);
  EXPECT_EQ(root->transform()->GetChild(1), b->transform());
  EXPECT_EQ(root->transform()->GetChild(5), nullptr);
  EXPECT_EQ(root->transform()->Find("B/Leaf"), leaf->transform());
  EXPECT_EQ(root->transform()->Find("Leaf"), nullptr) << "only direct children by name";
  EXPECT_EQ(GameObject::Find("Leaf"), leaf);
  EXPECT_EQ(GameObject::Find("Root/B/Leaf"), leaf);
  EXPECT_EQ(GameObject::FindWithTag("Finish"), b);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Finish").size(), 2u);
  EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), r1);
  EXPECT_EQ(b->GetComponentInParent<Recorder>(), r3);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r3);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{r3, r2, r1}));
  // All of a type come in creation order.
  EXPECT_EQ(engine::FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{r1, r2, r3}));

  b->SetActive(false);
  EXPECT_EQ(GameObject::Find("Leaf"), nullptr);
  EXPECT_EQ(engine::FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{r2, r3}));
  EXPECT_EQ(engine::FindObjectsOfType<Recorder>(true).size(), 3u);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 3u);
}

// Lookups by type go through the engine's index by concrete type; several types of one base, and
// a base beside Component, still come back as one list in creation order.
namespace {
struct Shape : engine::Component {};
struct Round final : Shape {};
struct Square final : Shape {};
struct Tagged {
  virtual ~Tagged() = default;
};
struct TaggedRound final : Shape, Tagged {};
}  // namespace

TEST_F(EngineTest, LookupsByTypeMixSubtypesInCreationOrder) {
  GameObject* a = Make("A");
  GameObject* b = Make("B");
  Shape* s1 = a->AddComponent<Square>();
  Shape* r1 = b->AddComponent<Round>();
  Shape* t1 = a->AddComponent<TaggedRound>();
  Shape* s2 = b->AddComponent<Square>();
  Shape* r2 = a->AddComponent<Round>();
  EXPECT_EQ(engine::FindObjectsOfType<Shape>(), (std::vector<Shape*>{s1, r1, t1, s2, r2}));
  EXPECT_EQ(engine::FindObjectsOfType<Round>(), (std::vector<Round*>{static_cast<Round*>(r1), static_cast<Round*>(r2)}));
  EXPECT_EQ(engine::FindObjectOfType<Shape>(), s1);
  EXPECT_EQ(engine::FindObjectOfType<Tagged>(), dynamic_cast<Tagged*>(t1));
  EXPECT_EQ(b->GetComponent<Shape>(), r1);
  EXPECT_EQ(a->GetComponents<Shape>(), (std::vector<Shape*>{s1, t1, r2}));
  EXPECT_EQ(a->GetComponent<Tagged>(), dynamic_cast<Tagged*>(t1));
  EXPECT_EQ(b->GetComponent<Tagged>(), nullptr);

  a->SetActive(false);
  EXPECT_EQ(engine::FindObjectsOfType<Shape>(), (std::vector<Shape*>{r1, s2}));
  EXPECT_EQ(engine::FindObjectOfType<Shape>(), r1);
  EXPECT_EQ(engine::FindObjectsOfType<Shape>(true).size(), 5u);
  a->SetActive(true);
  engine::Engine::Get().DestroyImmediate(s1);
  engine::Engine::Get().DestroyImmediate(r1);
  EXPECT_EQ(engine::FindObjectsOfType<Shape>(), (std::vector<Shape*>{t1, s2, r2}));
  EXPECT_EQ(engine::FindObjectOfType<Shape>(), t1);
  // A type first asked for after its only components are gone, then made again.
  EXPECT_EQ(engine::FindObjectsOfType<TaggedRound>().size(), 1u);
  engine::Engine::Get().DestroyImmediate(t1);
  EXPECT_TRUE(engine::FindObjectsOfType<Tagged>().empty());
  Shape* t2 = b->AddComponent<TaggedRound>();
  EXPECT_EQ(engine::FindObjectOfType<Tagged>(), dynamic_cast<Tagged*>(t2));
}

TEST_F(EngineTest, SiblingOrderAndDetachChildren) {
  GameObject* root = Make("Root");
  GameObject* a = Make("A", root->transform());
  GameObject* b = Make("B", root->transform());
  b->transform()->SetAsFirstSibling();
  EXPECT_EQ(root->transform()->GetChild(0), b->transform());
  EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
  root->transform()->DetachChildren();
  EXPECT_EQ(root->transform()->childCount(), 0);
  EXPECT_EQ(a->transform()->parent(), nullptr);
}

TEST_F(EngineTest, RotationRoundTrips) {
  struct Case {
    Vector3 euler;
  };
  const Case cases[] = {{{0, 0, 90}}, {{0, 0, 270}}, {{30, 0, 0}}, {{0, 180, 0}}, {{10, 20, 30}}};
  for (const Case& c : cases) {
    Vector3 back = Quaternion::Euler(c.euler).eulerAngles();
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), Quaternion::Euler(c.euler)), 0.01f);
  }
  EXPECT_NEAR(Quaternion::Euler(0, 0, -90).eulerAngles().z, 270.0f, 1e-3f);
}

}  // namespace
