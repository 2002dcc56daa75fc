/*
 * Checks the general helpers of core/ one group at a time: hash combining, text tests and number
 * parsing, arithmetic, query strings, tuples and pipelines, collections, type matching and enum
 * listing, and last the loading of a list of integers from JSON. The tests share no state, so
 * their order does not matter. Much of what they pin down lies at the edges, such as null, empty,
 * duplicate and overflowing input, and bad input is mostly expected to throw
 * std::invalid_argument.
 */
#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "core/Algorithm.h"
#include "core/Algorithm2.h"
#include "core/EventID.h"
#include "core/HashCode.h"
#include "core/SerializableInts.h"

using ::testing::ElementsAre;
using ::testing::Pair;
using ZelvorUtils::Algorithm;
using ZelvorUtils::Algorithm2;

namespace {

// A step multiplies the hash so far by 33 and XORs in the next one: 1 * 33 = 33, and 33 ^ 2 = 35.
// Null pointers and empty optionals count as 0, and an integer as itself.
TEST(HashCodeTest, CombinesAsTimesThirtyThreeXor) {
  EXPECT_EQ(static_cast<int>(HashCode::Of(nullptr)), 0);
  EXPECT_EQ(static_cast<int>(HashCode::Of(std::optional<int>{})), 0);
  EXPECT_EQ(static_cast<int>(HashCode::Of(static_cast<const char*>(nullptr))), 0);
  EXPECT_EQ(static_cast<int>(HashCode::Of(1).And(2)), 35);
  EXPECT_EQ(static_cast<int>(HashCode::Of(1).And(2).And(3)), (35 * 33) ^ 3);
  // Wraps like 32-bit arithmetic instead of overflowing.
  EXPECT_EQ(HashCode::CombineHashCodes(0x7FFFFFFF, 0), static_cast<int>(0x7FFFFFFFu * 33u));
  // The characters are hashed, not the pointer, so both kinds of string give the same key.
  EXPECT_EQ(static_cast<int>(HashCode::Of(std::string("key"))), static_cast<int>(HashCode::Of("key")));
}

// Null counts as having no content, like blank text, and IsEmpty must be the exact opposite of
// HasContent for the same input.
TEST(AlgorithmTest, TextTests) {
  const std::vector<std::pair<const char*, bool>> content{{"a", true}, {" x ", true}, {"", false}, {" \t\n", false},
                                                          {nullptr, false}};
  for (const auto& [text, expected] : content) {
    EXPECT_EQ(Algorithm::HasContent(text), expected) << (text ? text : "null");
    EXPECT_EQ(Algorithm::IsEmpty(text), !expected);
  }
  EXPECT_TRUE(Algorithm::OnlyCharactersIn("abba", "ab"));
  // Empty text passes, as it holds no character outside the set.
  EXPECT_TRUE(Algorithm::OnlyCharactersIn("", "ab"));
  EXPECT_FALSE(Algorithm::OnlyCharactersIn("abc", "ab"));
}

TEST(AlgorithmTest, ParsingNumbersThrowsOnBadText) {
  EXPECT_EQ(Algorithm::ToInt(" 42 "), 42);
  EXPECT_EQ(Algorithm::ToInt("-7"), -7);
  EXPECT_EQ(Algorithm::ToInt("+7"), 7);
  EXPECT_FLOAT_EQ(Algorithm::ToFloat("2.5"), 2.5f);
  // The whole text must be one integer, so "4x" and "1.5" are refused rather than cut short.
  // "99999999999" is beyond 32 bits and throws the same type as the others, unlike std::stoi with
  // its std::out_of_range.
  for (const char* bad : {"", "4x", "x", "99999999999", "1.5"}) {
    EXPECT_THROW(Algorithm::ToInt(bad), std::invalid_argument) << bad;
  }
  EXPECT_THROW(Algorithm::ToFloat("two"), std::invalid_argument);
}

TEST(AlgorithmTest, Arithmetic) {
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; std::round would give 3 for
  // the first.
  EXPECT_EQ(Algorithm::Round(2.5f), 2);
  EXPECT_EQ(Algorithm::Round(3.5f), 4);
  EXPECT_EQ(Algorithm::Round(-2.5f), -2);
  // A plain cast to int would cut -0.5 to 0 instead of going down to -1.
  EXPECT_EQ(Algorithm::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Algorithm::Difference(3, 10), 7);
  // One past the largest int wraps round to the smallest.
  EXPECT_EQ(Algorithm::Plus(0x7FFFFFFF, 1), static_cast<int>(0x80000000u));
  EXPECT_EQ(Algorithm::Multiply(3, 4), 12);
  EXPECT_FLOAT_EQ(Algorithm::Pow(2.0f, 10.0f), 1024.0f);
  EXPECT_FLOAT_EQ(Algorithm::Sqrt(9.0f), 3.0f);
  EXPECT_EQ(Algorithm::ClampTo(5, 1, 3), 3);
  EXPECT_EQ(Algorithm::ClampTo(0, 1, 3), 1);
  EXPECT_EQ(Algorithm::ClampTo(2, 1, 3), 2);
}

// The fragment after # is dropped and %20 stays as written. A piece without a name, such as "=1",
// and the empty piece after the last & are skipped, while a repeated name throws.
TEST(AlgorithmTest, QueryStringsKeepValuesUndecoded) {
  EXPECT_THAT(Algorithm::ParseQueryString("https://example.org/path/page?a=1&b.c=x%20y#top"),
              ElementsAre(Pair("a", "1"), Pair("b.c", "x%20y")));
  EXPECT_THAT(Algorithm::ParseQueryString("/deep/link?ref=mail"), ElementsAre(Pair("ref", "mail")));
  EXPECT_TRUE(Algorithm::ParseQueryString("https://host.example?=1&").empty());
  EXPECT_THROW(Algorithm::ParseQueryString("https://h/p?a=1&a=2"), std::invalid_argument);
}

TEST(AlgorithmTest, TuplesAndPipelines) {
  // The first argument ends up last in the tuple.
  EXPECT_EQ(Algorithm::MakeTupleAppend(3, 1, 2), std::make_tuple(1, 2, 3));
  EXPECT_EQ(Algorithm::MakeTupleAppend(std::string("b"), 1), std::make_tuple(1, std::string("b")));
  EXPECT_EQ(Algorithm::MakeTuple(1, 2.5), std::make_tuple(1, 2.5));

  int seen = 0;
  // A callback that returns nothing lets the input through, and one that returns a value replaces
  // it. A tuple is spread over the callback's parameters.
  EXPECT_EQ(Algorithm::PassTo(5, [&seen](int v) { seen = v; }), 5);
  EXPECT_EQ(seen, 5);
  EXPECT_EQ(Algorithm::PassTo(5, [](int v) { return v * 2; }), 10);
  EXPECT_EQ(Algorithm::PassTo(std::make_tuple(2, 3), [](int a, int b) { return a * b; }), 6);
  int sum = 0;
  EXPECT_EQ(Algorithm::PassTo(std::make_tuple(2, 3, 4), [&sum](int a, int b, int c) { sum = a + b + c; }),
            std::make_tuple(2, 3, 4));
  EXPECT_EQ(sum, 9);
  EXPECT_EQ(Algorithm::ConvertBy(4, [](int v) { return std::to_string(v); }), "4");
}

TEST(AlgorithmTest, CollectionOperations) {
  std::vector<int> calls;
  const std::vector<char> three{'x', 'y', 'z'};
  // The callback gets the index, not the element, and is called once per element in rising order.
  EXPECT_THAT(Algorithm::SelectByIndex(three, [&calls](int i) {
                calls.push_back(i);
                return i * 10;
              }),
              ElementsAre(0, 10, 20));
  EXPECT_THAT(calls, ElementsAre(0, 1, 2));

  std::vector<int> filled{7};
  // Existing elements stay and the callback is asked just for the missing indices, 1 and 2. The
  // span overload leaves its source alone and returns a new list; a target below the current size
  // throws, as with 3 elements and a size of 1.
  Algorithm::FillToSize(filled, 3, [](int i) { return i * 100; });
  EXPECT_THAT(filled, ElementsAre(7, 100, 200));
  const std::vector<int> source{1};
  EXPECT_THAT(Algorithm::FillToSize(std::span<const int>(source), 2, [](int i) { return -i; }), ElementsAre(1, -1));
  EXPECT_THROW(Algorithm::FillToSize(std::span<const int>(filled), 1, [](int i) { return i; }), std::invalid_argument);

  std::map<std::string, int> dict{{"a", 1}};
  int old = 0;
  Algorithm::Replace(dict, std::string("a"), 5, [&old](int v) { old = v; });
  // A new key is inserted without calling back, since there is no old value; a call would leave -1
  // in old.
  Algorithm::Replace(dict, std::string("b"), 6, [&old](int) { old = -1; });
  EXPECT_EQ(old, 1);
  EXPECT_THAT(dict, ElementsAre(Pair("a", 5), Pair("b", 6)));
  EXPECT_THAT(Algorithm::ValueSelect(dict, [](int v) { return v * 2; }), ElementsAre(Pair("a", 10), Pair("b", 12)));
  EXPECT_THROW(Algorithm::ToDictionary(std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}), std::invalid_argument);

  const std::vector<int> items{4, 5, 4, 6};
  // The index wraps round: 6 % 4 = 2, and items[2] is 4.
  EXPECT_EQ(Algorithm::LoopingElementAt(items, 6), 4);
  EXPECT_THAT(Algorithm::IndicesWhere(items, [](int v) { return v == 4; }), ElementsAre(0, 2));
  EXPECT_THAT(Algorithm::Exclude(items, 4), ElementsAre(5, 6));
  std::vector<int> shuffled = Algorithm::Shuffle(items);
  // The shuffled order is random, so the test sorts first and compares just the contents, both 4s
  // included.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_THAT(shuffled, ElementsAre(4, 4, 5, 6));
}

// A true condition or predicate gives nothing back, a false one the value itself; Algorithm2 does
// the same with pointers.
TEST(AlgorithmTest, NullIfAndTypeMatch) {
  EXPECT_EQ(Algorithm::NullIf(3, true), std::nullopt);
  EXPECT_EQ(Algorithm::NullIf(3, [](int v) { return v > 5; }), 3);
  int value = 1;
  EXPECT_EQ(Algorithm2::NullIf(&value, true), nullptr);
  EXPECT_EQ(Algorithm2::NullIf(&value, [](int* p) { return *p == 2; }), &value);

  struct Base {
    virtual ~Base() = default;
  };
  struct Derived final : Base {};
  Derived d;
  Base b;
  int matches = 0;
  // The cast hides the static type, so the match has to come from the object's runtime type. The
  // virtual destructor makes Base polymorphic, which such a check needs.
  Algorithm::ProceedIfMatchType<Derived>(static_cast<Base*>(&d), [&matches](Derived*) { ++matches; });
  Algorithm::ProceedIfMatchType<Derived>(&b, [&matches](Derived*) { ++matches; });
  EXPECT_EQ(matches, 1);
}

TEST(AlgorithmTest, ValuesOfListsAnEnumInNumericOrder) {
  const std::vector<EventID> ids = Algorithm::ValuesOf<EventID>();
  // The enum must run from 0 to 19 without gaps, so adding an event means changing this count.
  ASSERT_EQ(ids.size(), 20u);
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(static_cast<int>(ids[i]), static_cast<int>(i));
}

TEST(SerializableIntsTest, ReadsItsValuesFromData) {
  ZelvorUtils::SerializableInts ints;
  engine::LoadContext ctx("test");
  engine::ReadFields(ints, nlohmann::json{{"Values", {3, 1, 2}}}, ctx, "SerializableInts");
  EXPECT_EQ(ctx.ErrorCount(), 0);
  EXPECT_THAT(ints.Values, ElementsAre(3, 1, 2));
}

}  // namespace
