#pragma once
// A packaged-data folder with 170 riddles of known answers: every file of the built data folder
// (linked, not copied) but a generated "riddles.json". Riddle 1 is ABC, riddle 2 ABA (a letter
// twice), riddle 3 CAT; the others have answers of their own. French answers are the English
// ones backwards, so a test can tell the languages apart.

#include <filesystem>
#include <string>

#include "core/RiddleContent.h"
#include "engine/platform/Json.h"
#include "support/FixtureData.h"
#include "support/TempDir.h"

namespace fixtures {

inline constexpr int RIDDLE_COUNT = 170;

inline std::string RiddleAnswer(int index) {
    if (index == 0) return "ABC";
    if (index == 1) return "ABA";
    if (index == 2) return "CAT";
    // Distinct words of letters, from "RIDAA" on.
    std::string word = "RID";
    word += static_cast<char>('A' + index / 26);
    word += static_cast<char>('A' + index % 26);
    return word;
}

inline Json Riddles(int count = RIDDLE_COUNT) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) {
        const std::string answer = RiddleAnswer(i);
        list.push_back({{"questionEn", "Riddle " + std::to_string(i + 1) + "?"},
                        {"correctAnswerEn", answer},
                        {"questionFr", "Énigme " + std::to_string(i + 1) + "\u00a0?"},
                        {"correctAnswerFr", std::string(answer.rbegin(), answer.rend())}});
    }
    return {{"riddlesData", list}};
}

class RiddleDataDir {
public:
    // withRiddles false: a data folder without any riddles file.
    explicit RiddleDataDir(bool withRiddles = true) {
        LinkAllBut(TAVRIN_DATA_DIR, dir.path(), {core::RIDDLES_FILE});
        if (withRiddles) WriteFile(dir.File(core::RIDDLES_FILE), Riddles().dump(1));
    }
    const std::string& path() const { return dir.path(); }

private:
    testing_support::TempDir dir;
};

}  // namespace fixtures
