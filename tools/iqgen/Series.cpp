/*
 * Draws one series question. Values rolls each rule out over the shown pictures plus the answer
 * and records the step or cycle values it chose in the rule, where the wrong answers and the
 * explanation find them. Splits of wrong values then become the choices, and Decide tests these
 * against the shown series. A dead end gives nullopt, upon which BuildTests draws again.
 */
#include "Series.h"

#include "Draw.h"
#include "Judge.h"
#include "Matrix.h"

namespace iqgen {
namespace {

// The values of the rule's attribute for the whole series, answer last.
std::optional<std::vector<int>> Values(AttrRule& rule, int length, Rng& rng) {
    std::vector<int> values(static_cast<std::size_t>(length));
    // `length` counts the answer too: with four shown it is 5, so a cycle of 2 or 3 passes and one
    // of 4 is refused.
    if (rule.rule == Rule::Cycle) {
        // The shown pictures go round the cycle once and start it again, so that the player sees
        // it repeat rather than assume it.
        if (rule.step >= length - 1) return std::nullopt;
        rule.values = DistinctValues(rule.attr, rule.step, rng);
        // A cycle a, b, c over five places gives a, b, c, a, b: the answer is b.
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = rule.values[i % static_cast<std::size_t>(rule.step)];
        return values;
    }
    const std::vector<int> steps = Steps(rule.attr);
    rule.step = steps[static_cast<std::size_t>(rng.Int(0, static_cast<int>(steps.size()) - 1))];
    // Only starts that leave room for the whole series are kept: four places at step 2 need a move
    // of 6.
    std::vector<int> starts;
    for (int v : RuleValues(rule.attr))
        if (Moved(rule.attr, v, (length - 1) * rule.step)) starts.push_back(v);
    if (starts.empty()) return std::nullopt;
    values[0] = rng.Pick(starts);
    // Dereferenced unchecked: this relies on the start having been picked for the full move.
    for (std::size_t i = 1; i < values.size(); ++i)
        values[i] = *Moved(rule.attr, values[i - 1], rule.step);
    return values;
}

}  // namespace

std::optional<Item> MakeSeries(const std::vector<AttrRule>& plan, int shown, int answers,
                               Rng& rng) {
    // A copy, because Values writes into the rules while the plan must stay as it is for the next
    // attempt.
    std::vector<AttrRule> rules = plan;
    const Tile base = BaseTile(rules, rng);
    // Attributes without a rule keep the base tile's value throughout.
    std::vector<Tile> series(static_cast<std::size_t>(shown + 1), base);
    std::vector<Split> splits;
    for (AttrRule& rule : rules) {
        const std::optional<std::vector<int>> values = Values(rule, shown + 1, rng);
        if (!values) return std::nullopt;
        for (std::size_t i = 0; i < series.size(); ++i) series[i][rule.attr] = (*values)[i];
        const int right = values->back();
        std::vector<int> slips;
        AddSlip(slips, (*values)[static_cast<std::size_t>(shown) - 1], right);  // the last repeated
        if (rule.rule == Rule::Progression) {
            if (const std::optional<int> v = Moved(rule.attr, right, rule.step))
                AddSlip(slips, *v, right);  // a step too far
        } else {
            for (int v : rule.values) AddSlip(slips, v, right);
        }
        splits.push_back({rule.attr, slips});
    }
    const Tile answer = series.back();
    // Shuffled before the free splits are added, so those of the rules stay ahead of them.
    rng.Shuffle(splits);
    for (const Split& free : FreeSplits(rules, answer, rng)) splits.push_back(free);
    const std::optional<std::vector<Tile>> choices = BalancedChoices(answer, splits, answers, rng);
    if (!choices) return std::nullopt;
    // The answer must go before Decide, which appends each candidate in its place, and before the
    // pictures are drawn, or it would be shown.
    series.pop_back();
    std::optional<Item> item = Decide(*choices, answer, [&series](const Tile& candidate) {
        std::vector<Tile> full = series;
        full.push_back(candidate);
        return SeriesFits(full);
    });
    if (!item) return std::nullopt;

    for (const Tile& t : series) item->pictures.push_back(Picture(t));
    item->question = {"Which picture comes next?", "Quelle image vient ensuite" + NBSP + "?"};
    item->explanation = ExplainSeries(rules, answer);
    item->rules = static_cast<int>(rules.size());
    return item;
}

}  // namespace iqgen
