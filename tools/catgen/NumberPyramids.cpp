#include "NumberPyramids.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Icons.h"
#include "Theme.h"
#include "Words.h"
#include "WrongNumbers.h"

namespace catgen {
namespace {

using words::Number;

struct LevelPlan {
    int rows;             // bricks in the bottom row; one fewer in each row above
    int lowest, highest;  // of a bottom brick
    int minSteps, maxSteps;
    bool needsDifference;  // a brick must be found from the one above it
    bool sumsOnly;         // every brick is found by adding the two under it
};

const LevelPlan PLANS[] = {
    {3, 1, 9, 1, 1, false, true},  {3, 1, 9, 2, 3, false, true},  {3, 2, 12, 1, 2, true, false},
    {3, 2, 15, 2, 3, true, false}, {4, 1, 9, 3, 4, false, true},  {4, 2, 10, 2, 4, true, false},
    {4, 2, 12, 3, 5, true, false}, {4, 2, 12, 4, 6, true, false}, {4, 3, 14, 5, 7, true, false},
    {4, 3, 15, 6, 8, true, false},
};

// Bricks by row from the bottom (row 0) and place from the left.
using Bricks = std::vector<std::vector<long long>>;

// How a brick not shown is worked out: the sum of the two under it, or the brick above it less
// its neighbour under that brick.
struct Step {
    int row, place;
    bool difference;
    long long a, b, value;
};

// The bricks a player can work out from the shown ones, in the order they are found, until the
// asked brick is known; nothing when it never is.
std::optional<std::vector<Step>> WorkOut(const Bricks& bricks, std::vector<std::vector<bool>> known,
                                         int askedRow, int askedPlace) {
    const int rows = static_cast<int>(bricks.size());
    auto at = [&](int r, int p) {
        return bricks[static_cast<std::size_t>(r)][static_cast<std::size_t>(p)];
    };
    auto isKnown = [&](int r, int p) {
        return known[static_cast<std::size_t>(r)][static_cast<std::size_t>(p)];
    };
    std::vector<Step> steps;
    for (bool progress = true; progress && !isKnown(askedRow, askedPlace);) {
        progress = false;
        for (int r = 0; r < rows && !progress; ++r)
            for (int p = 0; p < rows - r && !progress; ++p) {
                if (isKnown(r, p)) continue;
                std::optional<Step> step;
                if (r > 0 && isKnown(r - 1, p) && isKnown(r - 1, p + 1))
                    step = Step{r, p, false, at(r - 1, p), at(r - 1, p + 1), at(r, p)};
                // Above on the left (its other brick under it is this one's right neighbour)...
                if (!step && r + 1 < rows && p > 0 && isKnown(r + 1, p - 1) && isKnown(r, p - 1))
                    step = Step{r, p, true, at(r + 1, p - 1), at(r, p - 1), at(r, p)};
                // ...or on the right.
                if (!step && r + 1 < rows && p < rows - r - 1 && isKnown(r + 1, p) &&
                    isKnown(r, p + 1))
                    step = Step{r, p, true, at(r + 1, p), at(r, p + 1), at(r, p)};
                if (!step) continue;
                steps.push_back(*step);
                known[static_cast<std::size_t>(r)][static_cast<std::size_t>(p)] = true;
                progress = true;
            }
    }
    if (!isKnown(askedRow, askedPlace)) return std::nullopt;
    return steps;
}

// Only the steps the asked brick depends on, in order.
std::vector<Step> Needed(const std::vector<Step>& steps) {
    std::vector<Step> needed;
    std::vector<std::pair<int, int>> wanted{{steps.back().row, steps.back().place}};
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        if (std::find(wanted.begin(), wanted.end(), std::pair{it->row, it->place}) == wanted.end())
            continue;
        needed.insert(needed.begin(), *it);
        // The bricks it was worked out from, if they were worked out too.
        if (it->difference) {
            wanted.push_back({it->row + 1, it->place});
            wanted.push_back({it->row + 1, it->place - 1});
            wanted.push_back({it->row, it->place - 1});
            wanted.push_back({it->row, it->place + 1});
        } else {
            wanted.push_back({it->row - 1, it->place});
            wanted.push_back({it->row - 1, it->place + 1});
        }
    }
    return needed;
}

std::string Say(const Step& s) {
    return s.difference
               ? Number(s.a) + " " + words::MINUS + " " + Number(s.b) + " = " + Number(s.value)
               : Number(s.a) + " + " + Number(s.b) + " = " + Number(s.value);
}

Picture Blank() {
    return {Svg().Text(), "blank"};
}

}  // namespace

TestStyle NumberPyramids::Style() const {
    return {"test_number_pyramids", Rgb::Hex(0x8D6E63),     118, 5,
            theme::Numbers(),       icons::NumberPyramids()};
}

std::optional<Puzzle> NumberPyramids::Draw(int level, Rng& rng) const {
    const LevelPlan& plan = PLANS[std::min(level, 9)];
    const int rows = plan.rows;
    Bricks bricks(static_cast<std::size_t>(rows));
    for (int p = 0; p < rows; ++p) bricks[0].push_back(rng.Int(plan.lowest, plan.highest));
    for (int r = 1; r < rows; ++r)
        for (int p = 0; p < rows - r; ++p)
            bricks[static_cast<std::size_t>(r)].push_back(
                bricks[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(p)] +
                bricks[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(p) + 1]);

    // Show a few bricks at random, ask for one that is not shown.
    const int total = rows * (rows + 1) / 2;
    std::vector<std::vector<bool>> known(static_cast<std::size_t>(rows));
    std::vector<std::pair<int, int>> places;
    for (int r = 0; r < rows; ++r)
        for (int p = 0; p < rows - r; ++p) {
            known[static_cast<std::size_t>(r)].push_back(false);
            places.push_back({r, p});
        }
    rng.Shuffle(places);
    const auto [askedRow, askedPlace] = places.back();
    for (int i = 0; i < rows; ++i)  // as many shown as there are bottom bricks: enough to fix all
        known[static_cast<std::size_t>(places[static_cast<std::size_t>(i)].first)]
             [static_cast<std::size_t>(places[static_cast<std::size_t>(i)].second)] = true;
    if (total <= rows) return std::nullopt;
    const std::optional<std::vector<Step>> all = WorkOut(bricks, known, askedRow, askedPlace);
    if (!all) return std::nullopt;
    const std::vector<Step> steps = Needed(*all);
    const int count = static_cast<int>(steps.size());
    const bool difference =
        std::any_of(steps.begin(), steps.end(), [](const Step& s) { return s.difference; });
    if (count < plan.minSteps || count > plan.maxSteps || (plan.needsDifference && !difference) ||
        (plan.sumsOnly && difference))
        return std::nullopt;

    // Rows from the top, each brick between the two under it, on a grid twice as fine.
    Puzzle puzzle;
    puzzle.itemsPerLine = 2 * rows - 1;
    const long long answer =
        bricks[static_cast<std::size_t>(askedRow)][static_cast<std::size_t>(askedPlace)];
    for (int r = rows - 1; r >= 0; --r)
        for (int column = 0; column < 2 * rows - 1; ++column) {
            const int offset = column - r;
            if (offset < 0 || offset % 2 != 0 || offset / 2 >= rows - r) {
                puzzle.items.push_back(Cell::Image(Blank()));
                continue;
            }
            const int p = offset / 2;
            const bool shown = known[static_cast<std::size_t>(r)][static_cast<std::size_t>(p)];
            puzzle.items.push_back(Cell::Text(
                r == askedRow && p == askedPlace ? "?"
                : shown ? Number(bricks[static_cast<std::size_t>(r)][static_cast<std::size_t>(p)])
                        : ""));
        }

    // Slips: off by one or two or ten, or an added brick where one was to be taken away.
    std::vector<long long> slips{answer + 1, answer - 1,  answer + 2,
                                 answer - 2, answer + 10, answer - 10};
    const Step& last = steps.back();
    slips.push_back(last.difference   ? last.a + last.b
                    : last.a > last.b ? last.a - last.b
                                      : last.b - last.a);
    const auto wrong = WrongNumbers(answer, slips, {answer}, 3, 0, 999, rng);
    if (!wrong) return std::nullopt;
    puzzle.answer = Cell::Text(Number(answer));
    for (long long value : *wrong) puzzle.wrong.push_back(Cell::Text(Number(value)));

    std::string en, fr;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        en += (i == 0 ? "" : ", then ") + Say(steps[i]);
        fr += (i == 0 ? "" : ", puis ") + Say(steps[i]);
    }
    puzzle.explanation = {"Each brick is the sum of the two under it: " + en +
                              ". The missing brick is " + Number(answer) + ".",
                          "Chaque brique est la somme des deux briques du dessous" + words::NBSP +
                              ": " + fr + ". La brique manquante vaut " + Number(answer) + "."};
    return puzzle;
}

}  // namespace catgen
