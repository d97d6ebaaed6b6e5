#include "Matrix.h"

#include <algorithm>
#include <bit>

#include "Draw.h"
#include "Judge.h"

namespace iqgen {
namespace {

using Grid = std::vector<std::vector<Tile>>;

bool Rules(const std::vector<AttrRule>& rules, Attr attr) {
    return std::any_of(rules.begin(), rules.end(),
                       [attr](const AttrRule& r) { return r.attr == attr; });
}

int RandomMask(int bits, Rng& rng) {
    int mask = 0;
    // The indices are distinct, so the mask has exactly `bits` lines: 0 and 3 give 1 + 8 = 9.
    for (int i : rng.Distinct(bits, 0, LINE_COUNT - 1)) mask |= 1 << i;
    return mask;
}

// Two line sets of one row and the third made from them; nothing when the three would not show
// the rule plainly (a set empty, or equal to another).
std::optional<Line3> LineRow(Rule rule, Rng& rng) {
    int a = 0, b = 0;
    switch (rule) {
        case Rule::Overlay:
            a = RandomMask(rng.Int(2, 3), rng);
            b = RandomMask(rng.Int(2, 3), rng);
            // The one shared line tells an overlay from an exclusive overlay: 3 and 6 give 7 by
            // the first but 5 by the second.
            if (std::popcount(static_cast<unsigned>(a & b)) != 1) return std::nullopt;
            break;
        case Rule::Subtraction:
            a = RandomMask(rng.Int(4, 5), rng);
            b = a & RandomMask(4, rng);
            // One or two lines are taken from four or five, so at least two remain in the third
            // cell.
            if (std::popcount(static_cast<unsigned>(b)) < 1 ||
                std::popcount(static_cast<unsigned>(b)) > 2)
                return std::nullopt;
            if (rng.Chance(0.5)) {  // sometimes the second also holds a line the first lacks
                const int extra = RandomMask(1, rng);
                // A line the first set already holds is masked out, so the extra never changes the
                // difference: 15 less 3 is 12, and 15 less 3 + 16 is still 12.
                b |= extra & ~a;
            }
            break;
        default:
            a = RandomMask(3, rng);
            b = RandomMask(3, rng);
            // Each set has three lines. Without a shared one the result would equal a plain
            // overlay, and with all three shared it would be empty.
            if (std::popcount(static_cast<unsigned>(a & b)) < 1 || (a & b) == a)
                return std::nullopt;
            break;
    }
    const int c = rule == Rule::Overlay ? a | b : rule == Rule::Subtraction ? a & ~b : a ^ b;
    if (c == 0 || c == a || c == b) return std::nullopt;
    return Line3{a, b, c};
}

// Fills the rule's attribute across the grid and completes the rule's values; false when this
// draw does not work.
bool Apply(AttrRule& rule, Grid& grid, Rng& rng) {
    const Attr attr = rule.attr;
    std::vector<Line3> rows(grid.size());
    switch (rule.rule) {
        case Rule::Constant: {
            // Each row keeps its own value, different from the other rows, so the attribute needs
            // at least as many values as the grid has rows.
            const std::vector<int> values =
                DistinctValues(attr, static_cast<int>(grid.size()), rng);
            for (std::size_t r = 0; r < rows.size(); ++r)
                rows[r] = {values[r], values[r], values[r]};
            break;
        }
        case Rule::Progression: {
            const std::vector<int> steps = Steps(attr);
            // The step is stored in the rule because RuleSlips needs it later, and all rows share
            // it because the judge accepts a progression only with one common step.
            rule.step =
                steps[static_cast<std::size_t>(rng.Int(0, static_cast<int>(steps.size()) - 1))];
            for (Line3& row : rows) {
                std::vector<int> starts;
                // Only starts with room for two steps are kept: for counts 1 to 4, a step of 1
                // leaves 1 and 2, a step of −1 leaves 3 and 4. The middle value then exists too,
                // so both moves below can be dereferenced.
                for (int v : RuleValues(attr))
                    if (Moved(attr, v, 2 * rule.step)) starts.push_back(v);
                if (starts.empty()) return false;
                row[0] = rng.Pick(starts);
                row[1] = *Moved(attr, row[0], rule.step);
                row[2] = *Moved(attr, row[0], 2 * rule.step);
            }
            break;
        }
        case Rule::Distribution:
        case Rule::Cycle: {
            rule.values = DistinctValues(attr, 3, rng);
            // Shift 1 gives the rows ABC, BCA, CAB and shift 2 gives ABC, CAB, BCA. A shift of 0
            // would repeat the same row.
            const int shift = rng.Int(1, 2);
            for (std::size_t r = 0; r < rows.size(); ++r)
                for (std::size_t c = 0; c < 3; ++c)
                    rows[r][c] = rule.values[(c + r * static_cast<std::size_t>(shift)) % 3];
            break;
        }
        default:
            for (Line3& row : rows) {
                const std::optional<Line3> made = LineRow(rule.rule, rng);
                if (!made) return false;
                row = *made;
            }
            break;
    }
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < 3; ++c) grid[r][c][attr] = rows[r][c];
    return true;
}

// What a player may put in the missing cell by a slip: a neighbour's value, one step too far or
// too short, or for lines another way of combining the row.
std::vector<int> RuleSlips(const AttrRule& rule, const Grid& grid) {
    const std::size_t last = grid.size() - 1;
    const Attr attr = rule.attr;
    const int right = grid[last][2][attr];
    std::vector<int> slips;
    if (attr == Attr::Lines) {
        const int a = grid[last][0][attr], b = grid[last][1][attr];
        // If the last row is 15 and 3 under subtraction, the right value is 12. The overlay 15 and
        // the common part 3 become slips, the exclusive overlay repeats 12, and the reverse
        // difference is empty and skipped.
        for (int v : LineCombinations(a, b))
            if (v != 0) AddSlip(slips, v, right);
        return slips;
    }
    // Order matters from here on, since BalancedChoices takes slips from the front. One step back
    // is the middle cell again, which AddSlip then drops as a repeat.
    if (rule.rule == Rule::Progression)
        for (int step : {rule.step, -rule.step})
            if (const std::optional<int> v = Moved(attr, right, step)) AddSlip(slips, *v, right);
    AddSlip(slips, grid[last][1][attr], right);
    AddSlip(slips, grid[last][0][attr], right);
    // For a kept value these cells are the only source of slips, as the last row holds nothing but
    // the right value.
    for (std::size_t r = 0; r < last; ++r) AddSlip(slips, grid[r][2][attr], right);
    return slips;
}

}  // namespace

Tile BaseTile(const std::vector<AttrRule>& rules, Rng& rng) {
    Tile t;
    // Directions show only on an arrow, and RuleValues has no arrow, so a turn rule has to set it
    // here.
    t[Attr::Shape] = Rules(rules, Attr::Turn) ? ARROW : rng.Int(0, 6);
    t[Attr::Shade] = rng.Int(0, 2);
    // Lines leave room for a small shape only; groups and corners draw their shapes small, so a
    // lone shape among them is small too.
    const bool small =
        Rules(rules, Attr::Lines) || Rules(rules, Attr::Place) || Rules(rules, Attr::Count);
    // With size 1, a row of one, two and three shapes would show sizes 1, 0, 0 to the judge, and
    // the size would no longer read as kept.
    t[Attr::Size] = small ? 0 : 1;
    return t;
}

std::vector<Split> FreeSplits(const std::vector<AttrRule>& rules, const Tile& answer, Rng& rng) {
    std::vector<Split> splits;
    for (Attr attr : {Attr::Shade, Attr::Shape, Attr::Size}) {
        if (Rules(rules, attr)) continue;
        // Swapping the arrow for another shape would hide the direction the turn rule asks about.
        if (attr == Attr::Shape && answer[Attr::Shape] == ARROW) continue;
        // In a group or a corner the size value does not show, so a size slip there would make two
        // answers look alike, which Decide refuses.
        if (attr == Attr::Size &&
            (answer[Attr::Count] != 1 || answer[Attr::Place] >= 0 || answer[Attr::Lines] != 0))
            continue;
        splits.push_back({attr, NeighbourSlips(attr, answer[attr])});
    }
    rng.Shuffle(splits);
    return splits;
}

std::optional<Item> MakeMatrix(const std::vector<AttrRule>& plan, int answers, Rng& rng) {
    std::vector<AttrRule> rules = plan;
    const Tile base = BaseTile(rules, rng);
    Grid grid(3, std::vector<Tile>(3, base));
    for (AttrRule& rule : rules)
        if (!Apply(rule, grid, rng)) return std::nullopt;
    const Tile answer = grid[2][2];

    std::vector<Split> splits;
    splits.reserve(rules.size());
    for (const AttrRule& rule : rules) splits.push_back({rule.attr, RuleSlips(rule, grid)});
    rng.Shuffle(splits);
    // The lines always differ among the answers: a line rule the answers all agree on never has
    // to be worked out.
    std::stable_partition(splits.begin(), splits.end(),
                          [](const Split& s) { return s.attr == Attr::Lines; });
    for (const Split& free : FreeSplits(rules, answer, rng)) splits.push_back(free);
    const std::optional<std::vector<Tile>> choices = BalancedChoices(answer, splits, answers, rng);
    if (!choices) return std::nullopt;
    std::optional<Item> item = Decide(*choices, answer, [&grid](const Tile& candidate) {
        Grid filled = grid;
        filled[2][2] = candidate;
        return MatrixFits(filled);
    });
    if (!item) return std::nullopt;

    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c)
            item->pictures.push_back(r == 2 && c == 2 ? QuestionCard() : Picture(grid[r][c]));
    item->question = {"Which picture completes the grid?",
                      "Quelle image complète la grille" + NBSP + "?"};
    item->explanation = ExplainMatrix(rules, answer);
    item->rules = static_cast<int>(std::count_if(
        rules.begin(), rules.end(), [](const AttrRule& r) { return r.rule != Rule::Constant; }));
    return item;
}

}  // namespace iqgen
