#pragma once
// A packaged-data folder for tests: a catalogue of the shape asked for (every level sound: five
// different text questions with one correct answer, one picture that exists), the real settings,
// and helpers to read and write the encrypted save the way the game does.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameData.h"
#include "core/SaveJson.h"
#include "core/Serializer.h"
#include "core/Settings.h"
#include "engine/platform/Aes.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Json.h"
#include "support/TempDir.h"

namespace fixtures {

using Json = engine::JsonValue;
using Bytes = std::vector<std::uint8_t>;

inline constexpr const char* PICTURE = "sprites/fixture/dot.svg";

// Answers read `first`, `first` + 1 and `first` + 2, so questions given other `first`s differ.
inline Json Question(int correctAnswer = 1, int first = 0) {
    Json answers = Json::array();
    for (int a = 0; a < 3; ++a)
        answers.push_back({{"answerSprite", ""},
                           {"answerText", std::to_string(first + a)},
                           {"isCorrect", a == correctAnswer},
                           {"isTextType", true}});
    return {{"questionItems",
             Json::array({{{"questionSprite", ""}, {"questionText", "?"}, {"isTextType", true}}})},
            {"answers", answers},
            {"questionItemColor", "#3F51B5FF"},
            {"questionTextColor", "#FFFFFFFF"},
            {"answerItemColor", "#FFFFFFFF"},
            {"answerTextColor", "#212121FF"},
            {"questionMarkColor", "#FF9800FF"},
            {"questionMarkTextColor", "#FFFFFFFF"}};
}

// Level `number` of a test: five questions unlike those of the test's other levels.
inline Json Level(int number = 0) {
    Json questions = Json::array();
    for (int q = 0; q < 5; ++q) questions.push_back(Question(1, (number * 5 + q) * 3));
    return {{"completeQuestionList", questions}};
}

// levels[c][t]: the number of levels of test t of category c.
inline Json Catalogue(const std::vector<std::vector<int>>& levels) {
    Json categories = Json::array();
    for (std::size_t c = 0; c < levels.size(); ++c) {
        Json tests = Json::array();
        for (std::size_t t = 0; t < levels[c].size(); ++t) {
            Json levelList = Json::array();
            for (int k = 0; k < levels[c][t]; ++k) levelList.push_back(Level(k));
            tests.push_back({{"name", "test_" + std::to_string(c) + "_" + std::to_string(t)},
                             {"itemImage", PICTURE},
                             {"itemColor", "#5C6BC0FF"},
                             {"levelDataList", levelList},
                             {"cellSize", 0},
                             {"constraintCount", 0}});
        }
        categories.push_back({{"name", "category_" + std::to_string(c)},
                              {"headerImage", PICTURE},
                              {"testItemData", tests}});
    }
    return {{"tests", categories}};
}

// Explanation files for a catalogue of this shape: an explanation for every question.
inline Json Explanations(const std::vector<std::vector<int>>& shape) {
    Json categories = Json::array();
    for (const std::vector<int>& tests : shape) {
        Json testList = Json::array();
        for (int levels : tests) {
            Json levelList = Json::array();
            for (int k = 0; k < levels; ++k) {
                Json items = Json::array();
                for (int q = 0; q < 5; ++q)
                    items.push_back({{"expIndex", q}, {"explanationText", "Because."}});
                levelList.push_back({{"explanationItems", items}});
            }
            testList.push_back({{"levelExplanations", levelList}});
        }
        categories.push_back({{"TestExplanations", testList}});
    }
    return {{"categoryExplanations", categories}};
}

// The smallest catalogue the game counts on: categories 0 to 3, category 3 with five tests.
inline std::vector<std::vector<int>> SmallShape() {
    return {{1}, {1}, {1}, {0, 0, 0, 0, 0}};
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Links every entry of the folder `from` into `to` but those named in `except`, which the
// fixture writes itself: the built data, linked rather than copied, with files of its own.
inline void LinkAllBut(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::initializer_list<std::string_view> except) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        if (std::find(except.begin(), except.end(), name) == except.end())
            fs::create_symlink(entry.path(), to / name);
    }
}

// The packaged IQ tests and their pictures, copied into `dir`, for a whole-folder validation of
// fixture data.
inline void CopyPackagedIQTests(const std::string& dir) {
    namespace fs = std::filesystem;
    const fs::path data(TAVRIN_DATA_DIR);
    fs::copy_file(data / "iqtests.json", fs::path(dir) / "iqtests.json",
                  fs::copy_options::overwrite_existing);
    fs::create_directories(fs::path(dir) / "sprites");
    fs::copy(data / "sprites/iq", fs::path(dir) / "sprites/iq",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// A closed loopback port: probes fail at once and no test reaches the internet.
inline constexpr const char* OFFLINE_PROBE = "http://127.0.0.1:1/";

// A data folder holding catalogue.json, the game's settings.json (probing `probeAddress`) and
// riddles.json, and the fixture picture.
class DataDir {
public:
    explicit DataDir(const Json& catalogue, const std::string& probeAddress = OFFLINE_PROBE) {
        WriteFile(dir.File("catalogue.json"), catalogue.dump(2));
        Json settings = Json::parse(ReadFile(std::string(TAVRIN_DATA_DIR) + "/settings.json"));
        settings["connectivityProbeAddress"] = probeAddress;
        WriteFile(dir.File("settings.json"), settings.dump(2));
        WriteFile(dir.File("riddles.json"),
                  ReadFile(std::string(TAVRIN_DATA_DIR) + "/riddles.json"));
        WriteFile(dir.File(PICTURE),
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 8 8\"><circle cx=\"4\" "
                  "cy=\"4\" r=\"4\"/></svg>\n");
    }
    const std::string& path() const { return dir.path(); }
    std::string File(const std::string& name) const { return dir.File(name); }

private:
    testing_support::TempDir dir;
};

inline Bytes Ascii(const std::string& text) {
    return {text.begin(), text.end()};
}

// The save cipher of the game's settings, applied independently of the code under test.
inline std::string DecryptSave(const std::string& path) {
    engine::BackgroundWriter::WaitUntilWritten();  // a checkpoint may still be on its way
    const std::string bytes = ReadFile(path);
    const core::Settings& settings = core::Settings::Current();
    return engine::Aes::Decrypt(Bytes(bytes.begin(), bytes.end()), Ascii(settings.saveKeyPhrase),
                                Ascii(settings.saveIV));
}

// The save state on disk in the save folder (a test failure, and an empty state, when it does
// not read back).
inline core::GameData SavedState(const std::string& saveDir) {
    core::GameData saved;
    std::string error;
    EXPECT_TRUE(
        core::ReadSaveJson(DecryptSave(saveDir + "/" + core::Serializer::SAVE_FILE), saved, error))
        << error;
    return saved;
}

inline void WriteEncryptedSave(const std::string& path, const std::string& json) {
    const core::Settings& settings = core::Settings::Current();
    const Bytes bytes =
        engine::Aes::Encrypt(json, Ascii(settings.saveKeyPhrase), Ascii(settings.saveIV));
    WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

// The two level records a new save writes, as documented for categories with and without
// explanations.
inline constexpr const char* NEW_LEVEL_WITH_EXPLANATIONS =
    R"({"obtainedStars":0,"speed":0,"attention":0,"isExplained":[false,false,false,false,false]})";
inline constexpr const char* NEW_LEVEL_WITHOUT_EXPLANATIONS =
    R"({"obtainedStars":0,"speed":0,"attention":0,"isExplained":[]})";

}  // namespace fixtures
