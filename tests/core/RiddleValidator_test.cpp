/*
 * Tests the check of riddles.json by damaging a sound collection in one way at a time.
 * SoundRiddles builds the collection, the function of a table row changes it, and Problems writes
 * it to a temporary directory and returns what ValidateRiddles reports. The whole list of messages
 * is compared, so a row also fails when its fault sets off a message it doesn't expect. The row
 * without damage shows that the collection itself raises none.
 */
#include "core/RiddleValidator.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/RiddleLimits.h"
#include "support/FixtureData.h"

namespace {

using fixtures::Json;

// A sound collection: every riddle has its own question and two-letter-suffixed answer.
Json SoundRiddles() {
    Json riddles = Json::array();
    for (int i = 0; i < core::RIDDLE_COUNT; ++i) {
        // Two letters count in base 26: riddle 5 gets "AF", and riddle 169 gets "GN" (169 = 6 × 26
        // + 13). This keeps the answers distinct and within A to Z, as the validator demands; a
        // digit in them would be reported.
        const std::string suffix{static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26)};
        // The French question has a curly apostrophe and a no-break space before its question
        // mark, since the validator reports a straight apostrophe or a plain space there.
        riddles.push_back({{"questionEn", "What is riddle " + std::to_string(i) + "?"},
                           {"correctAnswerEn", "EN" + suffix},
                           {"questionFr", "Quelle est l’énigme " + std::to_string(i) + "\u00A0?"},
                           {"correctAnswerFr", "FR" + suffix}});
    }
    return {{"riddlesData", riddles}};
}

// Takes text and not a Json value, so that a test can also pass something that doesn't parse. The
// directory is local, so each call starts with no file but its own.
std::vector<std::string> Problems(const std::string& text) {
    const testing_support::TempDir data;
    fixtures::WriteFile(data.File("riddles.json"), text);
    std::vector<std::string> problems;
    core::ValidateRiddles(data.path(), problems);
    return problems;
}

// Returns a reference into the collection, so assigning to a field of the result changes the
// collection itself.
Json& Riddle(Json& riddles, int i) {
    return riddles["riddlesData"][i];
}

TEST(RiddleValidator, EachFaultIsNamedWithTheFileAndTheRiddle) {
    // Limits are tested from both sides: an answer of 10 letters passes and one of 11 fails, a
    // question of 240 characters passes and one of 241 fails. A repeat is reported at the later
    // riddle and names the earlier one. A value of the wrong type gives two messages, because it
    // is refused as a text and the answer then counts as absent.
    const struct {
        const char* fault;
        std::function<void(Json&)> damage;
        std::vector<std::string> messages;
    } cases[] = {
        {"none", [](Json&) {}, {}},
        {"one riddle short",
         [](Json& j) { j["riddlesData"].erase(169); },
         {"riddles.json: needs 170 riddles, has 169"}},
        {"one riddle too many",
         [](Json& j) {
             // The extra riddle gets texts of its own, because a plain copy of riddle 0 would also
             // be reported as a repeat and the count would not be the only message.
             Json extra = Riddle(j, 0);
             extra["questionEn"] = "One more?";
             extra["correctAnswerEn"] = "MORE";
             extra["questionFr"] = "Une de plus\u00A0?";
             extra["correctAnswerFr"] = "PLUS";
             j["riddlesData"].push_back(extra);
         },
         {"riddles.json: needs 170 riddles, has 171"}},
        {"an accented answer",
         [](Json& j) { Riddle(j, 12)["correctAnswerFr"] = "ÉTÉ"; },
         {"riddles.json: riddle 12: the French answer \"ÉTÉ\" has a character outside A to Z"}},
        {"a lower-case answer",
         [](Json& j) { Riddle(j, 3)["correctAnswerEn"] = "Echo"; },
         {"riddles.json: riddle 3: the English answer \"Echo\" has a character outside A to Z"}},
        {"an answer of two words",
         [](Json& j) { Riddle(j, 4)["correctAnswerEn"] = "ICE CREAM"; },
         {"riddles.json: riddle 4: the English answer \"ICE CREAM\" has a character outside A to "
          "Z"}},
        {"an answer longer than the slots",
         [](Json& j) { Riddle(j, 7)["correctAnswerEn"] = "ABCDEFGHIJK"; },
         {"riddles.json: riddle 7: the English answer \"ABCDEFGHIJK\" has 11 letters, more than "
          "10"}},
        {"an answer that fills every slot",
         [](Json& j) { Riddle(j, 7)["correctAnswerEn"] = "ABCDEFGHIJ"; },
         {}},
        {"a question of 240 accented letters, counted as letters and not bytes",
         [](Json& j) {
             // "é" takes two bytes in UTF-8, so this text is 480 bytes long but exactly 240
             // characters, which is still allowed.
             std::string text;
             for (int i = 0; i < 240; ++i) text += "é";
             Riddle(j, 9)["questionFr"] = text;
         },
         {}},
        {"no French question",
         [](Json& j) { Riddle(j, 0)["questionFr"] = ""; },
         {"riddles.json: riddle 0: has no French question"}},
        {"a missing English answer",
         [](Json& j) { Riddle(j, 169).erase("correctAnswerEn"); },
         {"riddles.json: riddle 169: has no English answer"}},
        {"a question too long for a phone",
         [](Json& j) { Riddle(j, 9)["questionEn"] = std::string(241, 'a'); },
         {"riddles.json: riddle 9: the English question has 241 characters, more than 240"}},
        {"a repeated French answer",
         [](Json& j) { Riddle(j, 20)["correctAnswerFr"] = Json(Riddle(j, 5)["correctAnswerFr"]); },
         {"riddles.json: riddle 20: the French answer \"FRAF\" repeats riddle 5"}},
        {"a repeated French question",
         [](Json& j) { Riddle(j, 8)["questionFr"] = Json(Riddle(j, 2)["questionFr"]); },
         {"riddles.json: riddle 8: the French question repeats riddle 2"}},
        {"a plain space before a question mark",
         [](Json& j) { Riddle(j, 6)["questionFr"] = "Qui suis-je ?"; },
         {"riddles.json: riddle 6: the French question needs a no-break space before \"?\""}},
        {"a colon without a space",
         [](Json& j) { Riddle(j, 6)["questionFr"] = "Indice: l’eau\u00A0!"; },
         {"riddles.json: riddle 6: the French question needs a no-break space before \":\""}},
        {"a closing guillemet without its space",
         [](Json& j) { Riddle(j, 6)["questionFr"] = "Dis «\u00A0oui »."; },
         {"riddles.json: riddle 6: the French question needs a no-break space before \"»\""}},
        {"a straight apostrophe in French",
         [](Json& j) { Riddle(j, 6)["questionFr"] = "Qu'est-ce que c\u2019est\u00A0?"; },
         {"riddles.json: riddle 6: the French question has a straight apostrophe where French "
          "sets \"\u2019\" (in \"Qu'est-ce\")"}},
        {"a wrong type",
         [](Json& j) { Riddle(j, 2)["correctAnswerEn"] = 7; },
         {"riddles.json: riddle 2: \"correctAnswerEn\" should be a text",
          "riddles.json: riddle 2: has no English answer"}},
    };
    for (const auto& c : cases) {
        // Built anew for every row, so that the damage of one row doesn't reach the next.
        Json riddles = SoundRiddles();
        c.damage(riddles);
        EXPECT_EQ(Problems(riddles.dump(2)), c.messages) << c.fault;
    }
}

TEST(RiddleValidator, AMissingOrBrokenFileIsReported) {
    // Nothing is written to this directory, so the validator meets a missing file, which it must
    // report as a problem like any other.
    const testing_support::TempDir empty;
    std::vector<std::string> problems;
    core::ValidateRiddles(empty.path(), problems);
    EXPECT_EQ(problems, std::vector<std::string>{"riddles.json: cannot be read"});

    problems = Problems("{\"riddlesData\": [");
    // Stops the test if the list is empty, as the next line reads its first entry.
    ASSERT_EQ(problems.size(), 1u);
    // Only the start is compared, which leaves the details after it free to change.
    EXPECT_TRUE(problems[0].starts_with("riddles.json: not valid JSON")) << problems[0];
}

}  // namespace
