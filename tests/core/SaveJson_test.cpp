/*
 * Tests how the game state is written as compact JSON and read back. Played and PLAYED_TEXT are
 * the same state in two forms, and the first tests go from one to the other. What was read is
 * mostly checked by writing it again and comparing texts, which covers all saved fields at once.
 * The remaining tests cover unknown and missing keys, the help flags of the two modes, and texts
 * that must be refused with an error.
 */
#include "core/SaveJson.h"

#include <gtest/gtest.h>

#include <string>

#include "support/FixtureData.h"

namespace {

using core::GameData;

// A state with a value of every kind in every saved field, none of them a default.
GameData Played() {
    GameData data;
    data.coins = -25;
    data.langEn = true;
    data.areIndicationsShown = true;
    data.lastSolvedRiddleIndex = 169;
    data.iQTestSaveDataList = {{132, true}, {96, false}};
    core::LevelButtonData level;
    level.obtainedStars = 3;
    level.speed = 900;
    // The largest 32-bit int, so the round trip shows that the top of the range survives. One more
    // is refused in the table of the last test.
    level.attention = 2147483647;
    level.isExplained = {true, false, false, true, false};
    core::LevelButtonData plain;
    plain.obtainedStars = 1;
    // The nested braces give two categories. The first has two tests, one with the two levels
    // above and one with none; the second has no tests. Empty lists are thus written at two
    // depths.
    data.categoryDataSavedList = {{{{{level, plain}}, {}}}, {}};
    data.arithmeticData = {{48}, {0}, {-12}};
    data.areArithmeticIndicationsShown = true;
    return data;
}

// Fixes the names, order and form of the saved fields. A renamed key would no longer be found in
// existing saves, where unknown keys are skipped and missing ones take their defaults.
constexpr const char* PLAYED_TEXT =
    R"({"coins":-25,"langEn":true,"areIndicationsShown":true,"lastSolvedRiddleIndex":169,)"
    R"("iQTestSaveDataList":[{"IQ":132,"isExplained":true},{"IQ":96,"isExplained":false}],)"
    R"("categoryDataSavedList":[{"testItemDataSavedList":[{"levelButtonDataList":[)"
    R"({"obtainedStars":3,"speed":900,"attention":2147483647,"isExplained":[true,false,false,true,false]},)"
    R"({"obtainedStars":1,"speed":0,"attention":0,"isExplained":[]}]},{"levelButtonDataList":[]}]},)"
    R"({"testItemDataSavedList":[]}],"arithmeticData":[{"score":48},{"score":0},{"score":-12}],)"
    R"("areArithmeticIndicationsShown":true})";

TEST(SaveJson, WritesSavedFieldsInOrderWithoutWhiteSpace) {
    EXPECT_EQ(core::ToSaveJson(Played()), PLAYED_TEXT);
}

TEST(SaveJson, ReadingWhatWasWrittenGivesTheSameState) {
    GameData read;
    std::string error;
    ASSERT_TRUE(core::ReadSaveJson(PLAYED_TEXT, read, error)) << error;
    // Any saved field lost or altered while reading would show up as a difference in this text.
    EXPECT_EQ(core::ToSaveJson(read), PLAYED_TEXT);
    EXPECT_EQ(
        read.categoryDataSavedList[0].testItemDataSavedList[0].levelButtonDataList[0].attention,
        2147483647);
    EXPECT_EQ(read.arithmeticData[2].score, -12);
}

TEST(SaveJson, ComputedFieldsNeverReachTheText) {
    GameData data = Played();
    // Each computed field gets a value other than zero, so that one slipping into the output would
    // change the text.
    data.totalStars = 7;
    data.totalObtainedStars = 5;
    data.stats = {1, 2, 3, 4, 5, 6};
    data.categoryDataSavedList[0].categoryTotalStars = 9;
    data.categoryDataSavedList[0].categoryObtainedStars = 4;
    data.categoryDataSavedList[0].categoryProgress = 0.5f;
    data.categoryDataSavedList[0].testItemDataSavedList[0].TestItemStars = 4;
    data.categoryDataSavedList[0].testItemDataSavedList[0].progress = 0.5f;
    data.categoryDataSavedList[0].testItemDataSavedList[0].levelButtonDataList[0].index = 8;
    EXPECT_EQ(core::ToSaveJson(data), PLAYED_TEXT);
}

TEST(SaveJson, UnknownKeysAreSkippedAndDroppedAtTheNextWrite) {
    // Keys of an older or newer version, with values of every shape, at every depth.
    const std::string text =
        "\xEF\xBB\xBF { \"version\" : 3, \"coins\": 40, \"totalStars\": 99,"
        R"( "extra": {"a": [1, -2.5e3, "x\"\\\u00e9\ud83d\ude00", null, true, {"b": []}], "c": {}},)"
        R"( "categoryDataSavedList": [{"testItemDataSavedList": [{"levelButtonDataList": [)"
        R"({"obtainedStars": 2, "hint": "\n", "isExplained": [true], "speed": 10}]}], "categoryProgress": 1.0}],)"
        R"( "iQTestSaveDataList": [{"IQ": 100, "when": "2026-01-01"}], "langEn": null })"
        "\n";
    // The text above opens with a UTF-8 byte order mark and has white space around its tokens,
    // both of which reading must accept.
    GameData read;
    std::string error;
    ASSERT_TRUE(core::ReadSaveJson(text, read, error)) << error;
    // Coins 40 and IQ 100 survive, while version, extra, hint and when are gone. So are totalStars
    // and categoryProgress, which are computed fields and not saved ones. A null langEn comes out
    // as false, and absent fields get their defaults. The order is that of the writer: speed
    // precedes isExplained although the text read had them the other way round.
    EXPECT_EQ(
        core::ToSaveJson(read),
        R"({"coins":40,"langEn":false,"areIndicationsShown":false,"lastSolvedRiddleIndex":0,)"
        R"("iQTestSaveDataList":[{"IQ":100,"isExplained":false}],"categoryDataSavedList":[{"testItemDataSavedList":[)"
        R"({"levelButtonDataList":[{"obtainedStars":2,"speed":10,"attention":0,"isExplained":[true]}]}]}],)"
        R"("arithmeticData":[],"areArithmeticIndicationsShown":false})");
}

TEST(SaveJson, MissingKeysKeepTheValuesOfAFreshRecord) {
    GameData read;
    // Set beforehand to show that reading starts from a fresh record: the 5 must not survive a
    // text that has no coins.
    read.coins = 5;
    std::string error;
    ASSERT_TRUE(core::ReadSaveJson("{}", read, error)) << error;
    EXPECT_EQ(core::ToSaveJson(read), core::ToSaveJson(GameData{}));
    // A fresh record already holds two IQ entries, and an absent list leaves them in place instead
    // of emptying it.
    EXPECT_EQ(read.iQTestSaveDataList.size(), 2u);
}

TEST(SaveJson, EachModesHelpFlagIsReadAndASaveOfOneFlagKeepsItsHelpSeenForBoth) {
    // When the arithmetic key is absent, the single flag counts for both modes; when it is
    // present, each mode has its own. The last row puts the arithmetic key first, so the result
    // must not depend on the order of the keys.
    const struct {
        const char* text;
        bool quizSeen;
        bool arithmeticSeen;
    } cases[] = {
        // Saves of the single flag: it said that help pages had been seen, whichever mode.
        {R"({"areIndicationsShown":true})", true, true},
        {R"({"areIndicationsShown":false})", false, false},
        {"{}", false, false},
        {R"({"areIndicationsShown":true,"areArithmeticIndicationsShown":false})", true, false},
        {R"({"areArithmeticIndicationsShown":true,"areIndicationsShown":false})", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        GameData read;
        std::string error;
        ASSERT_TRUE(core::ReadSaveJson(c.text, read, error)) << error;
        // The argument selects the mode: false asks for the quiz, true for arithmetic.
        EXPECT_EQ(read.AreIndicationsShown(false), c.quizSeen);
        EXPECT_EQ(read.AreIndicationsShown(true), c.arithmeticSeen);
    }
}

TEST(SaveJson, RefusesTextsThatAreNotASaveState) {
    // Values under unknown keys are skipped but must still be well formed, hence the rows with key
    // "x". 100000 open brackets must end in an error and not in a stack overflow. The binary row
    // passes its length of 6 because it contains a zero byte, at which a plain C string would end.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"cut short", R"({"coins":1000,"langEn":tr)"},
        {"an array", "[]"},
        {"trailing text", R"({"coins":1}x)"},
        {"wrong type", R"({"coins":"many"})"},
        {"fraction for a whole number", R"({"coins":1.5})"},
        {"number out of range", R"({"coins":2147483648})"},
        {"list that is an object", R"({"arithmeticData":{"score":1}})"},
        {"bad escape", R"({"x":"\q"})"},
        {"missing comma", R"({"coins":1 "langEn":true})"},
        {"unbalanced unknown value", R"({"x":[1,2})"},
        {"absurd nesting", R"({"x":)" + std::string(100000, '[')},
        {"binary noise", std::string("\x93\xce\x19\xc2\x00\x32", 6)},
    };
    for (const auto& c : cases) {
        GameData read;
        std::string error;
        EXPECT_FALSE(core::ReadSaveJson(c.text, read, error)) << c.name;
        // A refusal must also give a reason, so that a caller has something to report.
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

}  // namespace
