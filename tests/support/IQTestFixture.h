#pragma once
// IQ tests for tests and scripted runs: a packaged-data folder holding the game's built data
// (linked, not copied) and an "iqtests.json" whose questions take the picture and answer counts
// asked for, with plain polygon pictures and an IQ curve. In question q, answer q % answers is the
// right one.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Json.h"
#include "support/FixtureData.h"
#include "support/TempDir.h"

namespace fixtures {

struct IQShape {
    int pictures;
    int answers;
};

// Every picture count of the layout, with four and six answers.
inline std::vector<IQShape> MixedIQShapes() {
    return {{9, 6}, {6, 6}, {1, 4}, {0, 6}, {3, 4}, {4, 4}, {1, 6}, {4, 6}};
}

inline int RightIQAnswer(int question, int answers) {
    return question % answers;
}

inline std::string IQPicture(int k) {
    return "sprites/iq/fixture/shape" + std::to_string(k % 20) + ".svg";
}

// `tests` tests of `questions` questions each; question q takes shapes[q % shapes.size()].
inline engine::JsonValue IQTests(int tests = 2,
                                 const std::vector<IQShape>& shapes = MixedIQShapes(),
                                 int questions = 40) {
    using Json = engine::JsonValue;
    Json list = Json::array();
    for (int t = 0; t < tests; ++t) {
        Json items = Json::array();
        for (int q = 0; q < questions; ++q) {
            const IQShape shape = shapes[static_cast<std::size_t>(q) % shapes.size()];
            Json pictures = Json::array();
            for (int i = 0; i < shape.pictures; ++i)
                pictures.push_back({{"questionSprite", IQPicture(q + i)}});
            Json answers = Json::array();
            for (int a = 0; a < shape.answers; ++a)
                answers.push_back({{"isCorrect", a == RightIQAnswer(q, shape.answers)},
                                   {"answerSprite", IQPicture(q + a + 7)}});
            const std::string n = std::to_string(q + 1);
            items.push_back(
                {{"questionTextEn", "Question " + n + ": which figure comes next?"},
                 {"questionTextFr", "Question " + n + " : quelle figure vient ensuite ?"},
                 {"questionItems", pictures},
                 {"answerItems", answers},
                 {"ExplanationEn", "Explanation " + n + "."},
                 {"ExplanationFr", "Explication " + n + "."}});
        }
        list.push_back({{"iQTestCompleteQuestionData", items},
                        {"gradientTheme",
                         {{"color1", t == 0 ? "#5C6BC0FF" : "#26A69AFF"},
                          {"color2", t == 0 ? "#283593FF" : "#00695CFF"}}}});
    }
    return {{"iQTestLevelDatas", list}};
}

class IQTestDataDir {
public:
    // Without tests, the folder has no "iqtests.json" at all.
    explicit IQTestDataDir(const std::optional<engine::JsonValue>& tests = IQTests()) {
        namespace fs = std::filesystem;
        const fs::path built = TAVRIN_DATA_DIR;
        const fs::path root = dir.path();
        LinkAllBut(built, root, {"sprites", "iqtests.json"});
        fs::create_directories(root / "sprites/iq/fixture");
        LinkAllBut(built / "sprites", root / "sprites", {"iq"});
        for (int k = 0; k < 20; ++k) Write(IQPicture(k), Polygon(k));
        Write(
            "sprites/iq/iq_curve.svg",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 120 50\"><path d=\"M0,48 "
            "C30,48 45,2 60,2 C75,2 90,48 120,48\" fill=\"#C5CAE9\" stroke=\"#3F51B5\"/></svg>\n");
        if (tests) Write("iqtests.json", tests->dump(1));
    }
    const std::string& path() const { return dir.path(); }

private:
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir.File(name), std::ios::binary) << text;
    }
    static std::string Polygon(int k) {
        static const char* const colors[] = {"#3F51B5", "#E91E63", "#009688", "#FF9800", "#9C27B0"};
        const int sides = 3 + k % 5;
        std::string points;
        for (int i = 0; i < sides; ++i) {
            const double a = 2.0 * 3.14159265358979 * i / sides - 3.14159265358979 / 2.0;
            points += std::to_string(50.0 + 38.0 * std::cos(a)) + "," +
                      std::to_string(50.0 + 38.0 * std::sin(a)) + " ";
        }
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\"><polygon "
               "points=\"" +
               points + "\" fill=\"" + colors[k % 5] + "\"/></svg>\n";
    }

    testing_support::TempDir dir;
};

}  // namespace fixtures
