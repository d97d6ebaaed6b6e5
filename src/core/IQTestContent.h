#pragma once
// The IQ tests as authored in "iqtests.json": an object whose "iQTestLevelDatas" key lists the
// tests, each with its questions and the two colours of its background, every record written with
// its field names as keys and pictures as sprite paths. Read once at start by whoever shows the
// tests; only the answers' `isSelected` flag changes at run time. Shape rules (40 questions, one
// correct answer, picture counts) are the content validator's business.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace core {

constexpr const char* IQ_TESTS_FILE = "iqtests.json";

struct IQTestQuestionItemData {
    std::string questionSprite;
};

struct IQTestAnswerButtonData {
    // The player's current choice, the one field that changes at run time: never read from or
    // written to the file, and settable on records that are otherwise shared read-only content.
    mutable bool isSelected = false;
    bool isCorrect = false;
    std::string answerSprite;
};

struct IQTestCompleteQuestionData {
    std::string questionTextEn;
    std::string questionTextFr;
    std::vector<IQTestQuestionItemData> questionItems;
    std::vector<IQTestAnswerButtonData> answerItems;
    std::string ExplanationEn;
    std::string ExplanationFr;
};

struct GradientTheme {
    engine::Color color1;
    engine::Color color2;
};

struct IQTestLevelData {
    std::vector<IQTestCompleteQuestionData> iQTestCompleteQuestionData;
    GradientTheme gradientTheme;
};

// Nothing when the text is not a JSON object. A field of the wrong type keeps its default and
// adds a message naming the record ("test 1, question 4: ...") to `issues`.
std::optional<std::vector<IQTestLevelData>> ParseIQTests(std::string_view text,
                                                         std::vector<std::string>& issues);

// Reads and parses the file, logging every issue with the file's name; no tests when the file is
// missing or is not JSON.
std::vector<IQTestLevelData> LoadIQTests(const std::string& path);

}  // namespace core
