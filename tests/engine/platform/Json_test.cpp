/*
 * Checks how JSON text is parsed, read by type and written back. Parse reports a failure through
 * its result and an error text, not an exception. The typed reads answer a missing key, a wrong
 * type or a number that doesn't fit with the default given by the caller.
 */
#include "engine/platform/Json.h"

#include <gtest/gtest.h>

namespace {

using engine::Json;

TEST(Json, ParseErrorSaysWhereInsteadOfThrowing) {
    std::string error;
    EXPECT_FALSE(Json::Parse("{\n  \"a\": tru\n}", error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_FALSE(Json::Parse("", error));
    EXPECT_FALSE(error.empty());
}

TEST(Json, OutOfRangeNumbersAndDeepNestingAreRefusedNotThrown) {
    const auto nested = [](std::size_t depth) {
        return std::string(depth, '[') + std::string(depth, ']');
    };
    std::string error;
    // 1e400 is beyond the largest double, about 1.8e308.
    EXPECT_FALSE(Json::Parse(R"({"Sound": 1e400})", error));
    EXPECT_FALSE(error.empty());
    // The limit itself is still accepted and one level more is refused.
    EXPECT_TRUE(Json::Parse(nested(Json::MAX_DEPTH), error)) << error;
    EXPECT_FALSE(Json::Parse(nested(Json::MAX_DEPTH + 1), error));
    EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
    // A parser that calls itself for each level could run out of stack here, so the depth has to
    // be limited while reading, not afterwards.
    EXPECT_FALSE(Json::Parse(std::string(100000, '{'), error));
    // Brackets inside texts are not nesting.
    EXPECT_TRUE(Json::Parse("[\"" + std::string(1000, '[') + "\\\"\"]", error)) << error;
    // A float reads as a float only within a float's range.
    const auto big = *Json::Parse(R"({"f": 1e300})", error);
    // 1e300 fits a double but not a float, whose largest value is about 3.4e38, so the default
    // comes back.
    EXPECT_EQ(Json::GetFloat(big, "f", -1.0f), -1.0f);
}

TEST(Json, ByteOrderMarkIsSkipped) {
    std::string error;
    const auto value = Json::Parse("\xEF\xBB\xBF{\"coins\":5}", error);
    ASSERT_TRUE(value) << error;
    EXPECT_EQ(Json::GetInt(*value, "coins"), 5);
}

TEST(Json, TypedReadsFallBackToTheDefault) {
    std::string error;
    // 3000000000 is above 2147483647, the largest 32-bit int. Reading it as an int must give the
    // default and not a wrapped negative number.
    const auto object = *Json::Parse(
        R"({"i": 3, "neg": -4, "f": 2.5, "b": true, "s": "x", "big": 3000000000})", error);
    EXPECT_EQ(Json::GetInt(object, "i", -1), 3);
    EXPECT_EQ(Json::GetInt(object, "neg", -1), -4);
    EXPECT_EQ(Json::GetInt(object, "f", -1), -1);    // not an integer
    EXPECT_EQ(Json::GetInt(object, "big", -1), -1);  // does not fit an int
    EXPECT_EQ(Json::GetInt(object, "missing", -1), -1);
    EXPECT_FLOAT_EQ(Json::GetFloat(object, "f"), 2.5f);
    // Conversion goes one way: the integer 3 reads as a float, but 2.5 does not read as an int.
    EXPECT_FLOAT_EQ(Json::GetFloat(object, "i"), 3.0f);
    EXPECT_TRUE(Json::GetBool(object, "b"));
    EXPECT_FALSE(Json::GetBool(object, "i"));
    EXPECT_EQ(Json::GetString(object, "s"), "x");
    EXPECT_EQ(Json::GetString(object, "i", "d"), "d");
    EXPECT_EQ(Json::GetInt(engine::JsonValue::array({1}), "i", -1), -1);  // not an object
}

TEST(Json, CompactOutputKeepsInsertionOrderWithNoWhiteSpace) {
    engine::JsonValue level;
    level["obtainedStars"] = 0;
    level["speed"] = 0;
    level["attention"] = 0;
    level["isExplained"] = engine::JsonValue::array({false, false});
    // Sorted keys would put "attention" first, so this text also proves the order of insertion.
    EXPECT_EQ(Json::Compact(level),
              R"({"obtainedStars":0,"speed":0,"attention":0,"isExplained":[false,false]})");
}

TEST(Json, OutputOfInvalidUtf8DoesNotThrow) {
    // The byte c3 opens a two-byte UTF-8 sequence, and the text ends before its second byte.
    engine::JsonValue value = std::string("caf\xc3");
    EXPECT_NO_THROW(Json::Compact(value));
}

}  // namespace
