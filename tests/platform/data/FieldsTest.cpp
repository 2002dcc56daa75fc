/*
 * Checks how component fields travel between JSON and C++ members in both directions. The reading
 * tests build one object from inline JSON, then look at the typed members of its Kinds component
 * and at the messages in the fixture's log. The bad-value cases also compare a dump of the
 * component with that of a default one, so a half-applied value shows up. The last two tests cover
 * the writing side.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/data/DataFixtures.h"

namespace datatest {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

// Several values are easy to lose on the way: -9000000000 needs more than 32 bits, the mask mixes
// a layer name with a layer number and gives 32 | 1 = 33, and the null link must stay as an unset
// third element instead of shortening the list.
TEST_F(DataTest, EveryFieldKindReadsItsForms) {
  GameObject* go = BuildOne(R"({"name": "K", "children": [{"name": "A"}, {"name": "B"}],
    "components": [{"type": "DataTestKinds", "flag": true, "big": -9000000000, "precise": 0.125, "small": 3.0,
      "size": [1.5, -2], "turn": [0, 0, 90], "tint": "#FF000080", "mask": ["UI", 0], "mood": "Angry",
      "anchor": {"ref": "K/B"}, "links": [{"ref": "K/A"}, {"ref": "K"}, null], "bits": [true, false],
      "names": ["x"], "table": {"a": 1, "b": 2.5}}]})");
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(log.Errors().size(), 0u) << log.All();
  auto* k = go->GetComponent<Kinds>();
  EXPECT_TRUE(k->flag);
  EXPECT_EQ(k->big, -9000000000LL);
  EXPECT_DOUBLE_EQ(k->precise, 0.125);
  EXPECT_EQ(k->small, 3);  // a whole float is an integer
  EXPECT_EQ(k->size, Vector2(1.5f, -2.0f));
  EXPECT_NEAR(k->turn.eulerAngles().z, 90.0f, 1e-3f);
  EXPECT_EQ(k->tint, (Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
  EXPECT_EQ(k->mask.value, (1 << 5) | 1);
  EXPECT_TRUE(k->mask.Contains(5));
  EXPECT_EQ(k->mood, Mood::Angry);
  EXPECT_EQ(k->anchor.Get(), Child(go, "B")->transform());
  ASSERT_EQ(k->links.size(), 3u);
  EXPECT_EQ(k->links[0].Get(), Child(go, "A"));
  EXPECT_EQ(k->links[1].Get(), go);
  EXPECT_FALSE(k->links[2].IsSet());
  EXPECT_THAT(k->bits, ElementsAre(true, false));
  EXPECT_THAT(k->names, ElementsAre("x"));
  EXPECT_THAT(k->table, ElementsAre(Pair("a", 1.0f), Pair("b", 2.5f)));
}

// Three numbers make a tint with alpha 1, and a single number for turn is an angle about z. Euler
// angles read back as positive here, so -30 is compared as 330.
TEST_F(DataTest, ColourAndRotationShortForms) {
  GameObject* go = BuildOne(R"({"components": [{"type": "DataTestKinds", "tint": [0.5, 0.25, 1], "turn": -30}]})");
  auto* k = go->GetComponent<Kinds>();
  EXPECT_EQ(k->tint, (Color{0.5f, 0.25f, 1.0f, 1.0f}));
  EXPECT_NEAR(k->turn.eulerAngles().z, 330.0f, 1e-3f);
}

struct BadValue {
  const char* field;
  // Raw JSON text that is pasted in as it stands, so a string value has to bring its own quotes.
  const char* value;
  const char* message;
};

class DataBadValueTest : public DataTest, public ::testing::WithParamInterface<BadValue> {};

// Every bad value is reported with the field and leaves the whole member at its default.
TEST_P(DataBadValueTest, IsReportedAndLeavesTheDefault) {
  const BadValue& c = GetParam();
  const std::string text =
      std::string(R"({"name": "K", "children": [{"name": "A"}], "components": [{"type": "DataTestKinds", ")") +
      c.field + "\": " + c.value + "}]}";
  GameObject* go = BuildOne(text, "Bad.json");
  ASSERT_NE(go, nullptr);
  EXPECT_TRUE(log.Has(std::string("Bad.json: K: DataTestKinds.") + c.message)) << log.All();
  EXPECT_EQ(log.Errors().size(), 1u) << log.All();
  // Comparing the whole component, and not just the named field, also catches a list or table that
  // kept its good first part. The objects themselves differ in name and children, so only the
  // component entry is compared.
  EXPECT_EQ(DumpObject(go)["components"][0],
            DumpObject(BuildOne(R"({"components": [{"type": "DataTestKinds"}]})"))["components"][0]);
}

// 1e30 is beyond a 64-bit integer and 1e39 beyond the largest float, about 3.4e38, so both must be
// stopped before the conversion. In lists and tables the message points at the element, as in
// links[1] or table.b.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataBadValueTest,
    ::testing::Values(BadValue{"flag", "1", "flag: expected true or false, got number"},
                      BadValue{"big", "1.5", "big: expected an integer"},
                      BadValue{"big", "1e30", "big: value 1e+30 is out of range"},
                      BadValue{"small", "300", "small: value 300 is out of range"},
                      BadValue{"small", "2.5", "small: expected an integer, got number"},
                      BadValue{"small", "-1", "small: value -1 is out of range"},
                      BadValue{"precise", "\"0.5\"", "precise: expected a number, got string"},
                      BadValue{"size", "[1]", "size: expected [x, y]"},
                      BadValue{"size", "[1, \"2\"]", "size: expected [x, y]"},
                      BadValue{"size", "[1e39, 0]", "size: value 1e+39 is out of range"},
                      BadValue{"turn", "[1, 2]", "turn: expected Euler degrees"},
                      BadValue{"tint", "\"#12\"", "tint: expected a colour"},
                      BadValue{"tint", "\"#GG0000\"", "tint: expected a colour"},
                      BadValue{"mask", "[\"UI\", \"Nope\"]", "mask: unknown layer \"Nope\""},
                      BadValue{"mood", "\"Furious\"", "mood: unknown value 'Furious'"},
                      BadValue{"anchor", "{\"ref\": \"K/A\", \"extra\": 1}", "anchor: bad reference key 'extra'"},
                      BadValue{"anchor", "{\"outside\": \"Far\"}", "anchor: a reference outside this file"},
                      // The good first element queued a reference into a discarded array: it must go.
                      BadValue{"links", "[{\"ref\": \"K/A\"}, 3]", "links[1]: expected a reference"},
                      BadValue{"table", "{\"a\": 1, \"b\": true}", "table.b: expected a number, got boolean"},
                      BadValue{"names", "\"x\"", "names: expected an array, got string"}));

TEST_F(DataTest, ListModeNamesTheFieldsAndWriteModeMatchesThem) {
  Mover m;
  // ElementsAre checks the order too, so this list has to follow the order in which Mover visits
  // its fields.
  EXPECT_THAT(FieldNames(m), ElementsAre("speed", "offset", "target", "other", "bullet", "steps", "mood"));
  WriteContext ctx;
  json written = WriteFields(m, ctx);
  // Unset references are written as null and not left out, so the count matches the seven names
  // above.
  EXPECT_EQ(written.size(), 7u);
  EXPECT_EQ(written["speed"], 1.0);
  EXPECT_TRUE(written["target"].is_null());
  EXPECT_EQ(written["mood"], "Calm");
}

TEST_F(DataTest, FloatsAreWrittenAsTheirShortestText) {
  // Printing 0.1f as a double would give 0.10000000149011612. The short text must still read back
  // as the same float, which the 1/3 line checks. NaN becomes null because JSON has no number for
  // it.
  EXPECT_EQ(fielddetail::FloatJson(0.1f).dump(), "0.1");
  EXPECT_EQ(static_cast<float>(fielddetail::FloatJson(1.0f / 3.0f).get<double>()), 1.0f / 3.0f);
  EXPECT_TRUE(fielddetail::FloatJson(std::nanf("")).is_null());
}

}  // namespace
}  // namespace datatest
