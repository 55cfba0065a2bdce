/*
 * Pins down how JSON text is turned into records and back. Two sample records, one nested in the
 * other both directly and in a vector, supply ReadJson and WriteJson functions, which the library
 * calls to fill or write them field by field. The tests then show the two levels of strictness: a
 * field that is absent or doesn't fit keeps its value, while malformed text or a root of the wrong
 * kind throws JsonParseException.
 */
#include "engine/json/Json.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace Json = Engine::Json;

struct Inner {
    std::string host = "none";
    std::vector<std::string> ports;
};

// Found through argument-dependent lookup, so the overload has to stay in the namespace of its
// record type. The result of Read is ignored on purpose: a key that is absent or doesn't fit
// leaves the member as its initializer set it.
void ReadJson(const Json::Value& object, Inner& record) {
    Json::Read(object, "host", record.host);
    Json::Read(object, "ports", record.ports);
}

void WriteJson(Json::Value& object, const Inner& record) {
    Json::Write(object, "host", record.host);
    Json::Write(object, "ports", record.ports);
}

// The defaults differ from zero, false and the empty string, so a read that cleared a field
// instead of leaving it alone would show up in the tests.
struct Record {
    std::int32_t level = 7;
    std::int64_t id = -1;
    float value = 0.5f;
    bool premium = true;
    std::string name = "default";
    Inner inner;
    std::vector<Inner> list;
};

void ReadJson(const Json::Value& object, Record& record) {
    Json::Read(object, "level", record.level);
    Json::Read(object, "id", record.id);
    Json::Read(object, "value", record.value);
    Json::Read(object, "premium", record.premium);
    Json::Read(object, "name", record.name);
    Json::Read(object, "inner", record.inner);
    Json::Read(object, "list", record.list);
}

void WriteJson(Json::Value& object, const Record& record) {
    Json::Write(object, "level", record.level);
    Json::Write(object, "id", record.id);
    Json::Write(object, "value", record.value);
    Json::Write(object, "premium", record.premium);
    Json::Write(object, "name", record.name);
    Json::Write(object, "inner", record.inner);
    Json::Write(object, "list", record.list);
}

TEST(Json, AbsentKeysKeepDefaults) {
    const auto record = Json::FromText<Record>(R"({"name":"bob","inner":{"ports":["tcp:1"]}})");
    EXPECT_EQ(record.name, "bob");
    EXPECT_EQ(record.level, 7);
    EXPECT_EQ(record.id, -1);
    EXPECT_FLOAT_EQ(record.value, 0.5f);
    EXPECT_TRUE(record.premium);
    EXPECT_EQ(record.inner.host, "none");
    EXPECT_EQ(record.inner.ports, std::vector<std::string>{"tcp:1"});
}

TEST(Json, ValuesOfTheWrongTypeOrRangeKeepDefaults) {
    struct Case {
        const char* text;
    };
    const Case cases[] = {
        {R"({"level":"12"})"},           // text for a number
        {R"({"level":4294967296})"},     // outside signed 32-bit
        {R"({"level":-2147483649})"},
        {R"({"level":1.5})"},            // fraction for an integer
        {R"({"premium":1})"},            // number for a bool
        {R"({"name":null})"},
        {R"({"name":12})"},
        {R"({"inner":[1,2]})"},          // array for a record
        {R"({"list":{"host":"x"}})"},    // object for an array
        {R"({"value":"0.25"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each text holds a single key, so after every case all the fields must still have their
        // defaults. Narrowing would be caught too: 4294967296 cut to 32 bits would give 0, and 1.5
        // cut to an integer would give 1, not 7.
        const auto record = Json::FromText<Record>(c.text);
        EXPECT_EQ(record.level, 7);
        EXPECT_TRUE(record.premium);
        EXPECT_EQ(record.name, "default");
        EXPECT_EQ(record.inner.host, "none");
        EXPECT_TRUE(record.list.empty());
        EXPECT_FLOAT_EQ(record.value, 0.5f);
    }
}

TEST(Json, ReadsIntegersAtTheirLimitsAndNumbersIntoFloats) {
    const auto record = Json::FromText<Record>(
        R"({"level":-2147483648,"id":9223372036854775807,"value":3})");
    EXPECT_EQ(record.level, INT32_MIN);
    // A double can't hold 9223372036854775807 exactly and would round it up to 2^63, so this
    // passes only if the number stays an integer all the way.
    EXPECT_EQ(record.id, INT64_MAX);
    EXPECT_FLOAT_EQ(record.value, 3.0f);
}

TEST(Json, ArrayElementsOfTheWrongTypeBecomeDefaults) {
    const auto record = Json::FromText<Record>(R"({"list":[{"host":"a"},7,{"ports":["p"]}]})");
    // The 7 in the middle is not dropped but becomes a default Inner, so later elements keep their
    // index. String maps differ: there an entry that doesn't fit is left out.
    ASSERT_EQ(record.list.size(), 3u);
    EXPECT_EQ(record.list[0].host, "a");
    EXPECT_EQ(record.list[1].host, "none");
    EXPECT_EQ(record.list[2].ports, std::vector<std::string>{"p"});
}

TEST(Json, ReadOnNonObjectLeavesFieldUnchanged) {
    int field = 3;
    EXPECT_FALSE(Json::Read(Json::Parse("[1,2]"), "a", field));
    EXPECT_FALSE(Json::Read(Json::Parse("null"), "a", field));
    EXPECT_EQ(field, 3);
    EXPECT_TRUE(Json::Read(Json::Parse(R"({"a":4})"), "a", field));
    EXPECT_EQ(field, 4);
}

TEST(Json, ReadsStringMapsSkippingUnfittingValues) {
    std::map<std::string, std::string> hashes;
    ASSERT_TRUE(Json::ReadValue(Json::Parse(R"({"base":"00ff","bad":5,"loc1":"abcd"})"), hashes));
    EXPECT_EQ(hashes, (std::map<std::string, std::string>{{"base", "00ff"}, {"loc1", "abcd"}}));
    // A value that is no object is refused as a whole, and the map keeps the two entries from the
    // read before.
    EXPECT_FALSE(Json::ReadValue(Json::Parse("[]"), hashes));
    EXPECT_EQ(hashes.size(), 2u);
}

TEST(Json, WritesKeysInDeclarationOrder) {
    Record record;
    record.inner.ports = {"tcp:1", "tcp:2"};
    record.list.push_back(Inner{"h", {}});
    // The key order comes from the order of the Write calls in WriteJson, so moving one of them
    // changes the text. Empty vectors are written as [] rather than left out.
    EXPECT_EQ(Json::ToText(record),
              R"({"level":7,"id":-1,"value":0.5,"premium":true,"name":"default",)"
              R"("inner":{"host":"none","ports":["tcp:1","tcp:2"]},"list":[{"host":"h","ports":[]}]})");
    const auto back = Json::FromText<Record>(Json::ToText(record));
    EXPECT_EQ(back.inner.ports, record.inner.ports);
    EXPECT_EQ(back.list[0].host, "h");
}

TEST(Json, DumpReplacesInvalidUtf8) {
    Json::Value v = Json::Value::object();
    // The literal is split because b is a hex digit: unsplit, the escape would run on and take it
    // in. The byte 0xFF never occurs in valid UTF-8, and Dump puts U+FFFD, the bytes EF BF BD, in
    // its place.
    v["t"] = std::string("a\xff" "b");
    EXPECT_EQ(Json::Dump(v), "{\"t\":\"a\xEF\xBF\xBD" "b\"}");
}

TEST(Json, MalformedTextThrowsParseException) {
    const char* cases[] = {"", "{", R"({"a":})", "{\"a\":1}x", "nul", R"({"a":"unterminated)"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)Json::Parse(text), Engine::JsonParseException);
    }
    // This is well-formed JSON, but a record needs an object at the root. Here that is an error,
    // whereas Read on an array only returns false.
    EXPECT_THROW((void)Json::FromText<Record>("[1]"), Engine::JsonParseException);
    try {
        (void)Json::Parse("{\"a\":}");
        FAIL();
    } catch (const Engine::JsonParseException& e) {
        EXPECT_NE(std::string(e.what()).find("parse error"), std::string::npos) << e.what();
    }
}

TEST(Json, RejectsNestingBeyondTheLimitButNotBracketsInStrings) {
    const std::string deep = std::string(Json::kMaxDepth + 1, '[') + std::string(Json::kMaxDepth + 1, ']');
    EXPECT_THROW((void)Json::Parse(deep), Engine::JsonParseException);
    const std::string ok = std::string(Json::kMaxDepth, '[') + std::string(Json::kMaxDepth, ']');
    EXPECT_NO_THROW((void)Json::Parse(ok));
    // Neither the brackets nor the escaped quote may confuse the depth count: the string ends only
    // at the second quote, so its length is 1000 brackets plus one quote, 1001.
    const std::string quoted = "{\"a\":\"" + std::string(1000, '[') + "\\\"\"}";
    EXPECT_EQ(Json::Parse(quoted)["a"].get<std::string>().size(), 1001u);
}

}  // namespace
