// Every number pyramid of the packaged catalogue, solved apart from the generator: each brick is
// the sum of the two under it, so every brick is a sum of bottom bricks; the shown bricks must
// fix the asked one (its sum lies in the span of theirs) to the value marked correct.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Json.h"

namespace {

namespace fs = std::filesystem;
using Row = std::vector<double>;

// Coefficients of brick (row from the bottom, place) over the bottom bricks.
Row Coefficients(int rows, int row, int place) {
    Row c(static_cast<std::size_t>(rows), 0.0);
    c[static_cast<std::size_t>(place)] = 1.0;
    for (int r = 0; r < row; ++r) {
        Row next(static_cast<std::size_t>(rows), 0.0);
        for (int i = 0; i < rows; ++i)
            if (c[static_cast<std::size_t>(i)] != 0.0) {
                next[static_cast<std::size_t>(i)] += c[static_cast<std::size_t>(i)];
                if (i + 1 < rows)
                    next[static_cast<std::size_t>(i) + 1] += c[static_cast<std::size_t>(i)];
            }
        c = next;
    }
    return c;
}

// Solves the shown bricks for the asked one by elimination: the asked brick's coefficients must
// be a combination of the shown ones'; returns its value, or nothing when it is not fixed.
std::optional<double> Solve(std::vector<Row> shown, std::vector<double> values, Row asked) {
    const std::size_t n = asked.size();
    std::vector<std::size_t> pivots;
    for (std::size_t col = 0, row = 0; col < n && row < shown.size(); ++col) {
        std::size_t best = row;
        for (std::size_t r = row; r < shown.size(); ++r)
            if (std::abs(shown[r][col]) > std::abs(shown[best][col])) best = r;
        if (std::abs(shown[best][col]) < 1e-9) continue;
        std::swap(shown[best], shown[row]);
        std::swap(values[best], values[row]);
        for (std::size_t r = 0; r < shown.size(); ++r) {
            if (r == row) continue;
            const double f = shown[r][col] / shown[row][col];
            for (std::size_t k = 0; k < n; ++k) shown[r][k] -= f * shown[row][k];
            values[r] -= f * values[row];
        }
        pivots.push_back(col);
        ++row;
    }
    double value = 0.0;
    for (std::size_t i = 0; i < pivots.size(); ++i) {
        const double f = asked[pivots[i]] / shown[i][pivots[i]];
        for (std::size_t k = 0; k < n; ++k) asked[k] -= f * shown[i][k];
        value += f * values[i];
    }
    for (double c : asked)
        if (std::abs(c) > 1e-9) return std::nullopt;
    return value;
}

long long Parse(const std::string& text) {
    const std::string minus = "\u2212";
    return text.starts_with(minus) ? -std::stoll(text.substr(minus.size())) : std::stoll(text);
}

}  // namespace

TEST(NumberPyramids, EveryAskedBrickIsFixedByTheShownOnesToTheMarkedAnswer) {
    std::ifstream in(fs::path(TAVRIN_SOURCE_DIR) / "data/catalogue.json", std::ios::binary);
    const engine::JsonValue catalogue = engine::JsonValue::parse(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    int solved = 0;
    for (const auto& category : catalogue["tests"])
        for (const auto& test : category["testItemData"]) {
            if (test["name"].get<std::string>() != "test_number_pyramids") continue;
            for (const auto& level : test["levelDataList"])
                for (const auto& question : level["completeQuestionList"]) {
                    const int perLine = question["questionConstraintCount"].get<int>();
                    const int rows = (perLine + 1) / 2;
                    std::vector<Row> shown;
                    std::vector<double> values;
                    Row asked;
                    const auto& items = question["questionItems"];
                    for (std::size_t i = 0; i < items.size(); ++i) {
                        if (!items[i]["isTextType"].get<bool>()) continue;  // space between bricks
                        const int fromTop = static_cast<int>(i) / perLine;
                        const int column = static_cast<int>(i) % perLine;
                        const int row = rows - 1 - fromTop;
                        const Row c = Coefficients(rows, row, (column - row) / 2);
                        const std::string text = items[i]["questionText"].get<std::string>();
                        if (text == "?") {
                            asked = c;
                        } else if (!text.empty()) {
                            shown.push_back(c);
                            values.push_back(static_cast<double>(Parse(text)));
                        }
                    }
                    ASSERT_FALSE(asked.empty());
                    const std::optional<double> value = Solve(shown, values, asked);
                    ASSERT_TRUE(value.has_value()) << "the shown bricks do not fix the asked one";
                    int correct = 0;
                    for (const auto& answer : question["answers"]) {
                        const bool right =
                            std::llround(*value) == Parse(answer["answerText"].get<std::string>());
                        EXPECT_EQ(right, answer["isCorrect"].get<bool>());
                        correct += right;
                    }
                    EXPECT_EQ(correct, 1);
                    ++solved;
                }
        }
    EXPECT_EQ(solved, 50);
}
