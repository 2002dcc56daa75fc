/*
 * Covers the way from a JSON tree to live objects and back: building scenes, instantiating
 * templates, copying live objects, reporting errors and dumping. References have to be resolved
 * once the whole tree stands, and the Awake calls follow in execution order; the tests see this in
 * the Events list and in values that Mover records during Awake. One reference rule links the
 * parts: a link inside a copied tree moves to the new tree, while one that leaves it stays with
 * its old target.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/data/DataFixtures.h"

namespace datatest {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Hero points at Goal, which comes later in the file, so its references can't be resolved while
// objects are still being read. "index" counts from zero among components of the named type, so 1
// means the DataTestOther with hp 2. Layers appear both as a number and as a name.
constexpr const char* kDemoScene = R"({"objects": [
  {"name": "Level", "children": [
    {"name": "Hero", "tag": "Player", "layer": 8,
     "transform": {"position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [-1, 1, 1]},
     "components": [{"type": "DataTestMover", "speed": 2.5, "offset": [1, 2], "steps": [3, 1, 2],
                     "mood": 2, "bullet": "Prefabs/Bullet",
                     "target": {"ref": "Level/Goal"},
                     "other": {"ref": "Level/Goal", "component": "DataTestOther", "index": 1}}]},
    {"name": "Goal", "layer": "Water", "active": false,
     "components": [{"type": "DataTestOther", "hp": 1}, {"type": "DataTestOther", "hp": 2, "enabled": false}]}
  ]}
]})";

TEST_F(DataTest, SceneFileBuildsObjectsFieldsAndReferences) {
  assets.Write("Scenes/DataDemo.json", kDemoScene);
  RegisterSceneFile("DataDemo");  // reads Scenes/DataDemo.json
  // The scene is asked for by name, so it has to be registered first.
  engine.LoadScene("DataDemo");
  engine.Tick(1.0 / 60.0);
  ASSERT_EQ(engine.ActiveSceneName(), "DataDemo");
  EXPECT_EQ(log.Errors().size(), 0u) << log.All();

  GameObject* level = engine.Find("Level");
  ASSERT_NE(level, nullptr);
  GameObject* hero = Child(level, "Hero");
  GameObject* goal = Child(level, "Goal");
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(goal, nullptr);
  EXPECT_EQ(hero->transform()->parent(), level->transform());
  EXPECT_EQ(hero->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(hero->tag, "Player");
  EXPECT_EQ(hero->layer, 8);
  EXPECT_EQ(level->tag, "Untagged");
  EXPECT_EQ(goal->layer, 4);
  EXPECT_FALSE(goal->activeSelf());
  EXPECT_FALSE(goal->activeInHierarchy());
  EXPECT_TRUE(hero->activeInHierarchy());
  ExpectNear(hero->transform()->localPosition, {1, 2, 3});
  EXPECT_NEAR(hero->transform()->localEulerAngles().z, 90.0f, 1e-3f);
  // A mirrored scale comes back as written, next to the rotation of 90 degrees, and isn't turned
  // into a different rotation.
  ExpectNear(hero->transform()->localScale, {-1, 1, 1});

  auto* mover = hero->GetComponent<Mover>();
  ASSERT_NE(mover, nullptr);
  EXPECT_FLOAT_EQ(mover->speed, 2.5f);
  // Two numbers are enough for this vector; z becomes 0.
  ExpectNear(mover->offset, {1, 2, 0});
  EXPECT_THAT(mover->steps, ElementsAre(3, 1, 2));
  EXPECT_EQ(mover->mood, Mood::Angry);
  EXPECT_EQ(mover->bullet.path, "Prefabs/Bullet");
  EXPECT_EQ(mover->target.Get(), goal);  // a later object of the file
  std::vector<Other*> others = goal->GetComponents<Other>();
  ASSERT_EQ(others.size(), 2u);
  EXPECT_EQ(mover->other.Get(), others[1]);
  EXPECT_EQ(others[1]->hp, 2);
  EXPECT_TRUE(others[0]->enabled());
  EXPECT_FALSE(others[1]->enabled());
  EXPECT_EQ(hero->sceneId(), engine.ActiveSceneId());
}

TEST_F(DataTest, CreationCallsComeOnceEveryFieldAndReferenceIsSetInExecutionOrder) {
  // A refers to B, which comes after it, so an Awake call made while the list is still being read
  // would find no target. speedAtAwake and targetAtAwake keep what Mover saw at that moment, which
  // its final values couldn't prove.
  std::vector<GameObject*> roots = BuildObjects(json::parse(R"([
    {"name": "A", "components": [{"type": "DataTestMover", "speed": 4, "target": {"ref": "B"}}]},
    {"name": "B", "components": [{"type": "DataTestOther"}]}
  ])"),
                                                "Order.json");
  ASSERT_EQ(roots.size(), 2u);
  // Movers come first in the file, but others run first by their order.
  EXPECT_THAT(Events(), ElementsAre("Other.Awake B", "Mover.Awake A"));
  auto* mover = roots[0]->GetComponent<Mover>();
  EXPECT_FLOAT_EQ(mover->speedAtAwake, 4.0f);
  EXPECT_TRUE(mover->targetAtAwake);
  EXPECT_EQ(mover->starts, 0);  // the first frame comes later
  // BuildObjects runs the Awake calls itself, but the starts counter moves only when the engine
  // ticks.
  engine.Tick(1.0 / 60.0);
  EXPECT_EQ(mover->starts, 1);
}

// The reference path begins with the template's own root name and must still find Eye when an
// instance is renamed. Several tests below share this text, so a changed value here changes what
// they expect.
constexpr const char* kWalker = R"({
  "name": "Walker",
  "tag": "Enemy",
  "components": [{"type": "DataTestMover", "speed": 1, "steps": [9], "target": {"ref": "Walker/Eye"}}],
  "children": [{"name": "Eye", "transform": {"position": [0, 1]}, "components": [{"type": "DataTestOther", "hp": 5}]}]
})";

TEST_F(DataTest, TemplateInstancesTakeOverridesAndKeepTheirOwnReferences) {
  assets.Write("Prefabs/Enemies/Walker.json", kWalker);
  // In W1 the DataTestMover entry patches the one Walker has, the DataTestOther entry is added
  // because Walker's root has none, and Hat joins Eye as a second child. The next node overrides
  // nothing and shows what the template gives by itself. Watcher reaches into the first instance
  // by its new name.
  std::vector<GameObject*> roots = BuildObjects(json::parse(R"([
    {"name": "Level", "children": [
      {"template": "Prefabs/Enemies/Walker", "name": "W1", "layer": 3, "transform": {"position": [5, 0]},
       "components": [{"type": "DataTestMover", "speed": 3}, {"type": "DataTestOther", "hp": 4}],
       "children": [{"name": "Hat"}]},
      {"template": "Prefabs/Enemies/Walker"}
    ]},
    {"name": "Watcher", "components": [{"type": "DataTestMover", "target": {"ref": "Level/W1/Eye"}}]}
  ])"),
                                                "Scenes/Level.json");
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(log.Errors().size(), 0u) << log.All();
  GameObject* w1 = Child(roots[0], "W1");
  GameObject* plain = Child(roots[0], "Walker");  // an instance without a name has the template's
  ASSERT_NE(w1, nullptr);
  ASSERT_NE(plain, nullptr);

  EXPECT_EQ(w1->tag, "Enemy");
  EXPECT_EQ(w1->layer, 3);
  ExpectNear(w1->transform()->localPosition, {5, 0, 0});
  ASSERT_EQ(w1->GetComponents<Mover>().size(), 1u);  // patched, not added
  auto* mover = w1->GetComponent<Mover>();
  EXPECT_FLOAT_EQ(mover->speed, 3.0f);
  EXPECT_THAT(mover->steps, ElementsAre(9));  // untouched fields keep the template's values
  ASSERT_NE(w1->GetComponent<Other>(), nullptr);
  EXPECT_EQ(w1->GetComponent<Other>()->hp, 4);
  ASSERT_EQ(w1->transform()->childCount(), 2);
  EXPECT_EQ(w1->transform()->GetChild(0)->gameObject()->name, "Eye");
  EXPECT_EQ(w1->transform()->GetChild(1)->gameObject()->name, "Hat");

  // The template's inner reference points into each copy's own tree.
  EXPECT_EQ(mover->target.Get(), Child(w1, "Eye"));
  // A reference resolved just once for the template would make both instances point at the same
  // Eye.
  EXPECT_EQ(plain->GetComponent<Mover>()->target.Get(), Child(plain, "Eye"));
  // Both instances come from one template, so W1's speed of 3 must not find its way into it.
  EXPECT_FLOAT_EQ(plain->GetComponent<Mover>()->speed, 1.0f);
  // The scene reaches into an instance by path.
  EXPECT_EQ(roots[1]->GetComponent<Mover>()->target.Get(), Child(w1, "Eye"));
}

TEST_F(DataTest, CopyOfATemplateHasItsNameAndIsCreatedInsideTheCall) {
  assets.Write("Prefabs/Enemies/Walker.json", kWalker);
  assets.Write("Prefabs/Unnamed.json", R"({"components": [{"type": "DataTestOther"}]})");
  GameObject* parent = engine.CreateGameObject("Parent");
  parent->transform()->localPosition = {10, 0, 0};

  GameObject* a = Instantiate(TemplateRef("Prefabs/Enemies/Walker"), parent->transform());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->name, "Walker");
  EXPECT_EQ(a->transform()->parent(), parent->transform());
  // The Awake calls have run before Instantiate returns, ordered by component type and not from
  // parent to child: Eye's Other comes before Walker's Mover.
  EXPECT_THAT(Events(), ElementsAre("Other.Awake Eye", "Mover.Awake Walker"));
  EXPECT_EQ(a->GetComponent<Mover>()->starts, 0);

  GameObject* b =
      Instantiate(Resources::LoadTemplate("Prefabs/Unnamed"), Vector3{2, 3, 0}, Quaternion::Euler(0, 0, 45));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->name, "Unnamed");  // no name in the file: the file's base name
  ExpectNear(b->transform()->position(), {2, 3, 0});
  EXPECT_NEAR(b->transform()->eulerAngles().z, 45.0f, 1e-3f);

  // A template that can't be loaded gives null and a message with its path; an empty TemplateRef
  // gives null as well.
  EXPECT_EQ(Instantiate(TemplateRef("Prefabs/Missing")), nullptr);
  EXPECT_TRUE(log.Has("Prefabs/Missing")) << log.All();
  EXPECT_EQ(Instantiate(TemplateRef()), nullptr);
}

TEST_F(DataTest, TemplateThatIncludesItselfIsAnErrorNotARecursion) {
  assets.Write("Prefabs/Loop.json", R"({"children": [{"template": "Prefabs/Loop", "name": "Inner"}]})");
  GameObject* go = Instantiate(TemplateRef("Prefabs/Loop"));
  ASSERT_NE(go, nullptr);
  // Only the inner node is dropped: the outer Loop is still created, without the child that would
  // start the template again. The path in the message begins with the file's base name because the
  // template's root has no name.
  EXPECT_EQ(go->transform()->childCount(), 0);
  EXPECT_TRUE(log.Has("Prefabs/Loop.json: Loop/Inner: template 'Prefabs/Loop' includes itself")) << log.All();
}

TEST_F(DataTest, CopyOfALiveObjectRemapsInnerReferencesAndKeepsOuterOnes) {
  GameObject* root = BuildOne(R"({"name": "Root", "transform": {"position": [1, 0, 0]}, "children": [
      {"name": "Body", "transform": {"position": [2, 0, 0]},
       "components": [{"type": "DataTestMover", "speed": 7, "steps": [1, 2], "mood": "Sleepy",
                       "target": {"ref": "Root/Body/Arm"}, "other": {"ref": "Root/Body/Arm"}},
                      {"type": "DataTestOther", "enabled": false, "label": "off"}],
       "children": [{"name": "Arm", "active": false, "components": [{"type": "DataTestOther", "hp": 3}]}]}]})");
  GameObject* outside = BuildOne(R"({"name": "Outside", "components": [{"type": "DataTestOther", "hp": 99}]})");
  GameObject* gone = engine.CreateGameObject("Gone");
  ASSERT_NE(root, nullptr);
  ASSERT_NE(outside, nullptr);
  GameObject* body = Child(root, "Body");
  auto* mover = body->GetComponent<Mover>();
  // Kinds is filled in code because its links go to another tree and to an object that is about to
  // be destroyed, which a path inside the JSON tree couldn't express.
  Kinds* kinds = body->AddComponent<Kinds>();
  kinds->links = {outside, Child(root, "Body/Arm"), gone};
  kinds->anchor = root->transform();
  // Destroyed only after the link was stored, so kinds holds a link whose target once existed.
  engine.DestroyImmediate(gone);
  // Building the trees has already recorded Awake calls; emptying the list leaves just those of
  // the copy.
  Events().clear();

  Mover* copied = Instantiate(mover);  // the component's object is copied
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(log.Errors().size(), 0u) << log.All();
  GameObject* copy = copied->gameObject();
  EXPECT_NE(copy, body);
  EXPECT_EQ(copy->name, "Body");
  EXPECT_EQ(copy->transform()->parent(), nullptr);
  // Root at x = 1 plus Body at x = 2 gives 3. The copy has no parent, so its own position has to
  // hold the sum.
  ExpectNear(copy->transform()->position(), {3, 0, 0});  // where the original stands in the world
  EXPECT_FLOAT_EQ(copied->speed, 7.0f);
  EXPECT_THAT(copied->steps, ElementsAre(1, 2));
  EXPECT_EQ(copied->mood, Mood::Sleepy);

  GameObject* arm = Child(copy, "Arm");
  ASSERT_NE(arm, nullptr);
  EXPECT_NE(arm, Child(root, "Body/Arm"));
  EXPECT_FALSE(arm->activeSelf());
  EXPECT_EQ(arm->GetComponent<Other>()->hp, 3);
  // References to an object and to a component both follow the copied Arm instead of staying with
  // the original.
  EXPECT_EQ(copied->target.Get(), arm);
  EXPECT_EQ(copied->other.Get(), arm->GetComponent<Other>());
  Other* copiedOther = copy->GetComponent<Other>();
  ASSERT_NE(copiedOther, nullptr);
  // The disabled state carries over, but it doesn't hold back Awake: the event list below still
  // has "Other.Awake Body".
  EXPECT_FALSE(copiedOther->enabled());
  EXPECT_EQ(copiedOther->label, "off");

  auto* copiedKinds = copy->GetComponent<Kinds>();
  ASSERT_NE(copiedKinds, nullptr);
  ASSERT_EQ(copiedKinds->links.size(), 3u);
  EXPECT_EQ(copiedKinds->links[0].Get(), outside);  // outside the copied tree: the same object
  EXPECT_EQ(copiedKinds->links[1].Get(), arm);
  // A link to a destroyed object stays recognisable as one and isn't turned into an empty link.
  EXPECT_TRUE(copiedKinds->links[2].IsDestroyed());
  // Root is the parent of Body and so lies outside the copied part, even though both belong to one
  // tree: the anchor isn't remapped.
  EXPECT_EQ(copiedKinds->anchor.Get(), root->transform());

  // Creation calls of the copy ran inside the call, in execution order; the original is untouched.
  EXPECT_THAT(Events(), ElementsAre("Other.Awake Body", "Mover.Awake Body"));  // the arm is inactive
  EXPECT_EQ(mover->target.Get(), Child(root, "Body/Arm"));

  // The given position replaces the original's place, (3, 0, 0), instead of adding to it, and the
  // new parent is set in the same call.
  GameObject* placed = Instantiate(body, Vector3{0, 5, 0}, Quaternion::identity(), outside->transform());
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->transform()->parent(), outside->transform());
  ExpectNear(placed->transform()->position(), {0, 5, 0});
}

TEST_F(DataTest, CopyUnderItsOwnOriginalCopiesTheTreeOnce) {
  GameObject* root = BuildOne(R"({"name": "Tree", "children": [{"name": "Leaf"}]})");
  // The copy becomes a child of the very tree being copied. If the children were walked after it
  // was attached, it would take itself along. Tree must end up with Leaf and the copy, 2 children,
  // and the copy with Leaf alone.
  GameObject* copy = Instantiate(root, root->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(root->transform()->childCount(), 2);
  EXPECT_EQ(copy->transform()->childCount(), 1);
}

struct ErrorCase {
  // Becomes part of the test name through the lambda at the end of the list, so it must be unique
  // and made of letters, digits or underscores.
  const char* name;
  const char* file;  // the whole scene file
  const char* message;
  bool okBuilt;  // the good sibling "Ok" still loads
};

class DataErrorTest : public DataTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(DataErrorTest, NamesTheFileAndObjectPathAndGoesOn) {
  const ErrorCase& c = GetParam();
  assets.Write("Prefabs/Enemies/Walker.json", kWalker);
  assets.Write("Scenes/Case.json", c.file);
  std::vector<GameObject*> roots = LoadSceneFile("Scenes/Case");
  EXPECT_TRUE(log.Has(c.message)) << "got:\n" << log.All();
  EXPECT_EQ(engine.Find("Ok") != nullptr, c.okBuilt);
  // Some cases have no Hero or give it no Mover, so both lookups are guarded. Where both exist,
  // speed must be 1 even if the bad entry was for another field.
  if (GameObject* hero = engine.Find("Level/Hero")) {
    if (auto* mover = hero->GetComponent<Mover>()) {
      EXPECT_FLOAT_EQ(mover->speed, 1.0f);  // bad values leave the default
      EXPECT_FALSE(mover->target.IsSet());
    }
  }
}

// Joins string literals at compile time, so nodes must be a literal too. A raw string is a single
// token, and the commas in its JSON don't split the macro argument. The tested node sits below
// Level, which is why the object paths in the messages start with "Level".
#define SCENE(nodes) "{\"objects\": [{\"name\": \"Ok\"}, {\"name\": \"Level\", \"children\": [" nodes "]}]}"

// An error in a node, component or field costs just that part, so Ok is built. The last two cases
// fail as whole files: MalformedJson breaks on its third line, and the Ok on the second isn't
// built either, since the text must parse before objects are made.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataErrorTest,
    ::testing::Values(
        ErrorCase{"UnknownComponentType", SCENE(R"({"name": "Enemy 3", "components": [{"type": "Foo"}]})"),
                  "Scenes/Case.json: Level/Enemy 3: unknown component type 'Foo'", true},
        ErrorCase{"UnknownField", SCENE(R"({"name": "Hero", "components": [{"type": "DataTestMover", "sped": 2}]})"),
                  "Scenes/Case.json: Level/Hero: DataTestMover: unknown field 'sped'", true},
        ErrorCase{"WrongType", SCENE(R"({"name": "Hero", "components": [{"type": "DataTestMover", "speed": "fast"}]})"),
                  "Scenes/Case.json: Level/Hero: DataTestMover.speed: expected a number, got string", true},
        ErrorCase{"UnresolvedReference",
                  SCENE(R"({"name": "Hero", "components": [{"type": "DataTestMover", "target": {"ref": "Nope"}}]})"),
                  "Scenes/Case.json: Level/Hero: DataTestMover.target: unresolved reference 'Nope'", true},
        ErrorCase{"ComponentMissingOnTarget",
                  SCENE(R"({"name": "Hero", "components": [{"type": "DataTestMover", "other": {"ref": "Ok"}}]})"),
                  "Scenes/Case.json: Level/Hero: DataTestMover.other: 'Ok' has no DataTestOther", true},
        ErrorCase{"BadReferenceShape",
                  SCENE(R"({"name": "Hero", "components": [{"type": "DataTestMover", "target": "Ok"}]})"),
                  "Scenes/Case.json: Level/Hero: DataTestMover.target: expected a reference", true},
        ErrorCase{"UnknownNodeKey", SCENE(R"({"name": "Hero", "colour": 1})"),
                  "Scenes/Case.json: Level/Hero: unknown key 'colour'", true},
        ErrorCase{"UnknownLayerName", SCENE(R"({"name": "Hero", "layer": "Lava"})"),
                  "Scenes/Case.json: Level/Hero: \"layer\" \"Lava\" is neither", true},
        ErrorCase{"BadTransform", SCENE(R"({"name": "Hero", "transform": {"position": [1]}})"),
                  "Scenes/Case.json: Level/Hero: transform.position: expected [x, y, z] or [x, y]", true},
        ErrorCase{"MissingTemplate", SCENE(R"({"name": "W", "template": "Prefabs/Nope"})"),
                  "Scenes/Case.json: Level/W: template 'Prefabs/Nope' couldn't be loaded", true},
        ErrorCase{"FieldNoComponentDeclares",
                  SCENE(R"({"name": "W", "template": "Prefabs/Enemies/Walker", "fields": {"colour": 1}})"),
                  "Scenes/Case.json: Level/W: no component declares field 'colour'", true},
        ErrorCase{"NodeNotAnObject", SCENE(R"(42)"), "Scenes/Case.json: Level: an object node must be", true},
        ErrorCase{"MalformedJson", "{\"objects\": [\n  {\"name\": \"Ok\"},\n  {\"name\": }\n]}",
                  "Scenes/Case.json:3: ", false},
        ErrorCase{"NotASceneFile", R"([{"name": "Ok"}])", "Scenes/Case.json: a scene file is", false}),
    [](const ::testing::TestParamInfo<ErrorCase>& p) { return std::string(p.param.name); });

#undef SCENE

TEST_F(DataTest, LooseFieldsGoToTheFirstComponentThatDeclaresThem) {
  assets.Write("Prefabs/Enemies/Walker.json", kWalker);
  // Loose fields carry no component type: speed finds the Mover of the template, and label finds
  // the Other that this node adds. They therefore have to be applied after the node's own
  // components exist.
  GameObject* go = BuildOne(R"({"template": "Prefabs/Enemies/Walker",
    "components": [{"type": "DataTestOther", "hp": 1}], "fields": {"speed": 6, "label": "x"}})");
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(log.Errors().size(), 0u) << log.All();
  EXPECT_FLOAT_EQ(go->GetComponent<Mover>()->speed, 6.0f);
  EXPECT_EQ(go->GetComponent<Other>()->label, "x");
}

TEST_F(DataTest, DumpBuildsBackIntoTheSameDump) {
  // The text uses short forms, such as one number for turn and names for mask, so a dump is
  // compared with a second dump and not with this input. Values such as 1.1, 0.3 and 2.2 have no
  // exact float, and 12345678901 needs more than 32 bits.
  GameObject* root = BuildOne(R"({"name": "Root", "tag": "T", "layer": 5, "transform": {"position": [1.1, 2, 0],
      "rotation": [0, 0, 30], "scale": [2, 2, 1]},
    "components": [{"type": "DataTestKinds", "flag": true, "big": 12345678901, "precise": 0.1, "small": 7,
      "size": [0.3, 4], "turn": 33, "tint": "#FF8000", "mask": ["UI", "Water"], "mood": 1,
      "anchor": {"ref": "Root/A"}, "links": [{"ref": "Root/A/B"}, null], "bits": [true, false, true],
      "names": ["a", "b"], "table": {"x": 0.25}}],
    "children": [{"name": "A", "active": false, "children": [{"name": "B",
      "components": [{"type": "DataTestMover", "enabled": false, "speed": 2.2, "target": {"ref": "Root"},
                      "other": {"ref": "Root/A/B", "component": "DataTestOther", "index": 1}},
                     {"type": "DataTestOther"}, {"type": "DataTestOther", "hp": 8}]}]}]})");
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(log.Errors().size(), 0u) << log.All();
  const json first = DumpObject(root);
  EXPECT_EQ(first["components"][0]["mood"], "Sleepy");
  // The object holds two DataTestOther components, so the dump has to write the type and the
  // index; a plain path would not tell which of them is meant.
  EXPECT_EQ(first["children"][0]["children"][0]["components"][0]["other"],
            json::parse(R"({"ref": "Root/A/B", "component": "DataTestOther", "index": 1})"));

  std::vector<GameObject*> again = BuildObjects(first, "dump");
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(log.Errors().size(), 0u) << log.All();
  EXPECT_EQ(DumpObject(again[0]), first);
  // Two trees named Root are alive now, and the paths of the new one must lead into itself and not
  // into the first.
  EXPECT_EQ(again[0]->GetComponent<Kinds>()->anchor.Get(), Child(again[0], "A")->transform());
}

TEST_F(DataTest, DumpMarksReferencesOutsideTheTree) {
  GameObject* a = BuildOne(R"({"name": "Far", "children": [{"name": "Away"}]})");
  GameObject* b = BuildOne(R"({"name": "Near", "components": [{"type": "DataTestMover"}]})");
  b->GetComponent<Mover>()->target = Child(a, "Away");
  // A reference is written as "ref" when its target is part of the same dump. Near alone gives
  // "outside", which the field reader refuses; dumped together with Far, the same link becomes a
  // path that can be resolved again.
  EXPECT_EQ(DumpObject(b)["components"][0]["target"], json::parse(R"({"outside": "Far/Away"})"));
  EXPECT_EQ(DumpObjects({a, b})["objects"][1]["components"][0]["target"], json::parse(R"({"ref": "Far/Away"})"));
}

}  // namespace
}  // namespace datatest
