/*
 * Checks the containers that carry loose data: a map that keeps insertion order, a value that
 * shares its map between copies, and the JSON reader and writer over both. The tests compare whole
 * values or written text, so a change in order, number kind or sharing shows up as a difference.
 */
#include "engine/base/json.h"

using namespace Engine;

TEST(OrderedMap, KeepsInsertionOrderThroughErasingAndCopying) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    // Writing to a present key keeps its place, while a key erased and added again goes to the
    // end: c, a, b becomes a, b, c.
    map["a"] = 20;
    map.erase("c");
    map["c"] = 4;
    auto copy = map;
    // The copy has to find its entries without the map it came from.
    map.clear();
    copy.erase("b");
    EXPECT_THAT(copy.GetKeys(), testing::ElementsAre("a", "c"));
    EXPECT_EQ(*copy.Find("a"), 20);
    EXPECT_THROW(copy.Add("a", 1), std::invalid_argument);
}

TEST(Value, CopiesShareTheirMapAndClonesDoNot) {
    const Value original = ValueMap{{"inner", Value::FloatMap({{"x", 1.f}})}};
    const Value copy = original;
    const Value clone = original.Clone();
    // The value is const, yet its map can be changed through it, and the copy sees the change.
    original["inner"].AsMap()["x"] = 2.f;
    EXPECT_EQ(copy, original);
    EXPECT_EQ(clone["inner"]["x"].AsFloat(), 1.f);
    EXPECT_TRUE(clone["inner"].IsFloatMap());
    // Reading through absent keys and indexes gives null at each step instead of throwing.
    EXPECT_TRUE(original["absent"]["deeper"][0].IsNull());
}

TEST(Value, ConvertsBetweenNumbersOrRefuses) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Value(2.5).AsInt(), 2);
    EXPECT_EQ(Value(3.5f).AsInt(), 4);
    EXPECT_EQ(Value(INT64_MAX).AsLong(), INT64_MAX);
    // Too large for an int, not a number, text that is not parsed even though it reads as one, and
    // null.
    for (const Value& unfit : {Value(int64_t(1) << 40), Value(NAN), Value("1"), Value()}) {
        EXPECT_THROW(unfit.AsInt(), ValueError);
        EXPECT_EQ(unfit.IntOr(7), 7);
    }
}

TEST(Json, ReadsBackWhatItWritesInOrder) {
    // The last number is 2^53 + 1, which a double cannot hold, so whole numbers must stay 64-bit
    // integers; 2.0 must keep its point to be read back as a double.
    const std::string text =
        R"({"z":[1,2.0,0.1,true,null],"a":{"t":"é\"\n"},"n":9007199254740993})";
    const Value value = Json::Parse(text);
    EXPECT_EQ(value["z"][0].GetKind(), Value::Kind::Long);
    EXPECT_EQ(value["z"][1].GetKind(), Value::Kind::Double);
    EXPECT_EQ(Json::Write(value), text);
    EXPECT_EQ(Json::Write(ValueMap{{"a", ValueList{0.1f}}, {"b", ValueMap()}}, true),
              "{\n  \"a\": [\n    0.1\n  ],\n  \"b\": {}\n}");
    // JSON has neither broken UTF-8 nor NaN, so the writer puts a replacement character and the
    // text "NaN" there.
    EXPECT_EQ(Json::Parse(Json::Write(ValueList{"\xff", NAN})), Value(ValueList{"\uFFFD", "NaN"}));
}

TEST(Json, RefusesBrokenEndlessAndCircularData) {
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    for (std::string text : {"", "{\"a\":", "[1] x", "1e999", deep.c_str()})
        EXPECT_FALSE(Json::TryParse(text)) << text;
    const Value circle = ValueMap();
    circle.AsMap()["self"] = circle;
    EXPECT_THROW(Json::Write(circle), JsonError);
    // The map holds a value that shares that same map; emptying it breaks the ring.
    circle.AsMap().clear();
}
