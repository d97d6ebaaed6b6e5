/*
 * Draws equations between symbols and asks for the result of a last one. DrawPlan picks the hidden
 * values first and computes every result from them, so the lines hold by construction. Draw then
 * rejects a plan with equal values, results outside 0 to 999, a second solution, no explanation or
 * too few wrong answers. Explain solves the lines as a player would: each step marks one symbol in
 * a shared `known` array and adds a sentence in both languages to a Narrator.
 */
#include "SymbolEquations.h"

#include <algorithm>
#include <array>
#include <string>

#include "Icons.h"
#include "Symbols.h"
#include "Theme.h"
#include "Words.h"
#include "WrongNumbers.h"

namespace catgen {
namespace {

using words::Number;

// The largest value a plan can draw is 18 (9 + 9), so the true solution lies well inside this
// range.
constexpr long long SEARCH = 60;  // symbol values tried when proving the solution is the only one

// The order matters: the values index the sign tables in Namer::Left and AddLine.
enum class Op { Add, Subtract, Multiply };

struct Term {
    int symbol = -1;  // index into the question's symbols, or -1 for a number
    long long number = 0;
};

// Built through Make, which fills in `result` from the plan's values.
struct Equation {
    Term left;
    Op op = Op::Add;
    Term right;
    long long result = 0;
};

using Values = std::array<long long, 3>;

long long Apply(Op op, long long x, long long y) {
    return op == Op::Add ? x + y : op == Op::Subtract ? x - y : x * y;
}
long long Value(const Term& t, const Values& v) {
    return t.symbol < 0 ? t.number : v[static_cast<std::size_t>(t.symbol)];
}
long long Evaluate(const Equation& e, const Values& v) {
    return Apply(e.op, Value(e.left, v), Value(e.right, v));
}

Term S(int symbol) {
    return {symbol, 0};
}
Term N(long long number) {
    return {-1, number};
}
// The values must be set before this is called: the result is worked out here and does not follow
// later changes to `v`.
Equation Make(Term left, Op op, Term right, const Values& v) {
    Equation e{left, op, right, 0};
    e.result = Evaluate(e, v);
    return e;
}

struct Plan {
    // Symbols the plan does not use keep the value 0.
    Values values{};
    // In the order shown: the explanation calls lines[i] "Line i + 1".
    std::vector<Equation> lines;
    Equation query;
};

// The plans below by level: two unknowns found together (sum and difference) come before the
// lines of three unknowns.
constexpr int PLAN_ORDER[] = {0, 1, 2, 3, 6, 4, 5, 7, 8, 9};

Plan DrawPlan(int level, Rng& rng) {
    Plan p;
    Values& v = p.values;
    const Op add = Op::Add, sub = Op::Subtract, mul = Op::Multiply;
    // Levels above 9 repeat the last plan. Level 4 takes case 6, and levels 5 and 6 take cases 4
    // and 5.
    switch (PLAN_ORDER[std::min(level, 9)]) {
        case 0:
            v = {rng.Int(2, 9), 0, 0};
            p.lines = {Make(S(0), add, S(0), v)};
            p.query = Make(S(0), add, N(rng.Int(1, 9)), v);
            break;
        // With values 4 and 3 the lines read 8 and 7, and the question is 3 + 3 = 6.
        case 1:
            v = {rng.Int(1, 9), rng.Int(1, 9), 0};
            p.lines = {Make(S(0), add, S(0), v), Make(S(0), add, S(1), v)};
            p.query = Make(S(1), add, S(1), v);
            break;
        case 2:
            v[0] = rng.Int(5, 12);
            // Drawn below the first value, so the difference is at least 1.
            v[1] = rng.Int(1, static_cast<int>(v[0]) - 1);
            p.lines = {Make(S(0), add, S(0), v), Make(S(0), sub, S(1), v)};
            p.query = Make(S(0), add, S(1), v);
            break;
        case 3:
            v = {rng.Int(2, 9), rng.Int(1, 12), 0};
            p.lines = {Make(S(0), mul, S(0), v), Make(S(0), add, S(1), v)};
            p.query = Make(S(0), mul, S(1), v);
            break;
        case 4:
            v = {rng.Int(1, 12), rng.Int(1, 12), rng.Int(1, 12)};
            p.lines = {Make(S(0), add, S(0), v), Make(S(0), add, S(1), v),
                       Make(S(1), add, S(2), v)};
            p.query = Make(S(2), add, S(0), v);
            break;
        case 5:
            v = {rng.Int(2, 6), rng.Int(2, 9), rng.Int(1, 12)};
            p.lines = {Make(S(0), mul, S(0), v), Make(S(0), mul, S(1), v),
                       Make(S(1), add, S(2), v)};
            p.query = Make(S(2), mul, S(0), v);
            break;
        // No line here has a single unknown, so the explanation has to start by adding the two
        // lines.
        case 6:
            v[0] = rng.Int(5, 15);
            v[1] = rng.Int(1, static_cast<int>(v[0]) - 1);
            p.lines = {Make(S(0), add, S(1), v), Make(S(0), sub, S(1), v)};
            p.query = Make(S(0), mul, S(1), v);
            break;
        case 7:
            // The second value comes first because the first is built on it: 1 to 9 more, which
            // keeps the difference positive. At 2 or more it is also never a zero factor, so the
            // product line settles the third value.
            v[1] = rng.Int(2, 9);
            v[0] = v[1] + rng.Int(1, 9);
            v[2] = rng.Int(2, 12);
            p.lines = {Make(S(1), add, S(1), v), Make(S(0), sub, S(1), v),
                       Make(S(2), mul, S(1), v)};
            p.query = Make(S(0), add, S(2), v);
            break;
        // Each pair of symbols appears in one sum, which SolveThreeSums relies on.
        case 8:
            v = {rng.Int(1, 15), rng.Int(1, 15), rng.Int(1, 15)};
            p.lines = {Make(S(0), add, S(1), v), Make(S(1), add, S(2), v),
                       Make(S(0), add, S(2), v)};
            p.query = Make(S(0), mul, S(2), v);
            break;
        default:
            v[1] = rng.Int(2, 9);
            v[0] = v[1] + rng.Int(1, 9);
            v[2] = rng.Int(2, 9);
            p.lines = {Make(S(0), add, S(1), v), Make(S(0), sub, S(1), v),
                       Make(S(1), mul, S(2), v)};
            p.query = Make(S(0), add, S(2), v);
            break;
    }
    // Below level 4 the first line can be solved by itself. From here on the player has to find
    // where to start. Shuffling here, before the lines are explained or drawn, keeps the line
    // numbers in the text equal to those on screen.
    if (level >= 4) rng.Shuffle(p.lines);
    return p;
}

// Takes the highest index in use plus one, so a plan must number its symbols from 0 without gaps.
// The query is not looked at: its symbols must appear in the lines too.
int SymbolCount(const Plan& p) {
    int count = 0;
    for (const Equation& e : p.lines)
        count = std::max({count, e.left.symbol + 1, e.right.symbol + 1});
    return count;
}

// Whether the lines hold for one set of values only (within the range searched).
bool OnlySolution(const Plan& p) {
    const int symbols = SymbolCount(p);
    int solutions = 0;
    Values v{};
    // An unused symbol gets a loop of one pass at 0, so it cannot multiply the number of
    // solutions.
    const long long top1 = symbols > 1 ? SEARCH : 0, top2 = symbols > 2 ? SEARCH : 0;
    for (v[0] = 0; v[0] <= SEARCH; ++v[0])
        for (v[1] = 0; v[1] <= top1; ++v[1])
            for (v[2] = 0; v[2] <= top2; ++v[2]) {
                const bool holds =
                    std::all_of(p.lines.begin(), p.lines.end(),
                                [&](const Equation& e) { return Evaluate(e, v) == e.result; });
                // A second solution settles the matter, so the search stops there.
                if (holds && ++solutions > 1) return false;
            }
    return solutions == 1;
}

// Writes equations with the symbols' names, in one language.
struct Namer {
    std::array<std::string, 3> names;
    // Inside Namer this method hides the struct of the same name, hence the qualified parameter
    // type.
    std::string Term(const catgen::Term& t) const {
        return t.symbol < 0 ? Number(t.number) : names[static_cast<std::size_t>(t.symbol)];
    }
    std::string Left(const Equation& e) const {
        const char* ops[] = {" + ", " \u2212 ", " \u00D7 "};
        return Term(e.left) + ops[static_cast<int>(e.op)] + Term(e.right);
    }
    std::string Whole(const Equation& e) const { return Left(e) + " = " + Number(e.result); }
};

// Say adds to both texts at once, so they hold the same steps and are either both empty or both
// filled.
struct Narrator {
    Namer en, fr;
    std::string textEn, textFr;

    void Say(const std::string& english, const std::string& french) {
        textEn += (textEn.empty() ? "" : " ") + english;
        textFr += (textFr.empty() ? "" : " ") + french;
    }
};

// Finds one symbol from a line where it is the only unknown, and says how.
void SolveSingle(const Equation& e, int line, int unknown, const Values& v, Narrator& n) {
    // The value is read from the plan, not worked out; the code below only words the calculation
    // that leads to it.
    const long long x = v[static_cast<std::size_t>(unknown)];
    const std::string lineEn = "Line " + std::to_string(line + 1) + ": " +
                               n.en.names[static_cast<std::size_t>(unknown)] + " = ";
    // French puts a no-break space before the colon.
    const std::string lineFr = "Ligne " + std::to_string(line + 1) + words::NBSP + ": " +
                               n.fr.names[static_cast<std::size_t>(unknown)] + " = ";
    std::string how;
    const bool both = e.left.symbol == unknown && e.right.symbol == unknown;
    const bool unknownLeft = e.left.symbol == unknown;
    // When the unknown stands on both sides this is its own value, and the branches for that case
    // do not use it.
    const long long other = unknownLeft ? Value(e.right, v) : Value(e.left, v);
    if (both && e.op == Op::Add) {
        // X + X = 14 gives "14 ÷ 2 = 7".
        how = Number(e.result) + " \u00F7 2 = " + Number(x);
    } else if (both) {
        // No plan subtracts a symbol from itself, so this is a square: X × X = 36 gives "6 (6 × 6
        // = 36)".
        how =
            Number(x) + " (" + Number(x) + " \u00D7 " + Number(x) + " = " + Number(e.result) + ")";
    } else if (e.op == Op::Add) {
        how = Number(e.result) + " \u2212 " + Number(other) + " = " + Number(x);
    } else if (e.op == Op::Subtract) {
        // X − 3 = 4 gives "4 + 3 = 7", but 7 − Y = 4 gives "7 − 4 = 3".
        how = unknownLeft ? Number(e.result) + " + " + Number(other) + " = " + Number(x)
                          : Number(other) + " \u2212 " + Number(e.result) + " = " + Number(x);
    } else {
        how = Number(e.result) + " \u00F7 " + Number(other) + " = " + Number(x);
    }
    n.Say(lineEn + how + ".", lineFr + how + ".");
}

// A plain number counts as known.
bool Known(const Term& t, const std::array<bool, 3>& known) {
    return t.symbol < 0 || known[static_cast<std::size_t>(t.symbol)];
}

// Lists a symbol once even if it stands on both sides, so X + X counts as one unknown and
// SolveOneUnknown can take it.
std::vector<int> Unknowns(const Equation& e, const std::array<bool, 3>& known) {
    std::vector<int> unknown;
    for (const Term* t : {&e.left, &e.right})
        if (!Known(*t, known) &&
            std::find(unknown.begin(), unknown.end(), t->symbol) == unknown.end())
            unknown.push_back(t->symbol);
    return unknown;
}

bool SolveOneUnknown(const Plan& p, std::array<bool, 3>& known, Narrator& n) {
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
        const std::vector<int> unknown = Unknowns(p.lines[i], known);
        // Skips lines already used up (no unknown) as well as those with two.
        if (unknown.size() != 1) continue;
        SolveSingle(p.lines[i], static_cast<int>(i), unknown[0], p.values, n);
        // Stops after one symbol, so that Explain can check whether the last line is already
        // within reach.
        known[static_cast<std::size_t>(unknown[0])] = true;
        return true;
    }
    return false;
}

// X + Y = s and X − Y = d: added together they give X + X = s + d.
bool SolveSumAndDifference(const Plan& p, std::array<bool, 3>& known, Narrator& n) {
    for (std::size_t i = 0; i < p.lines.size(); ++i)
        for (std::size_t j = 0; j < p.lines.size(); ++j) {
            const Equation &sum = p.lines[i], &difference = p.lines[j];
            if (sum.op != Op::Add || difference.op != Op::Subtract ||
                Unknowns(sum, known).size() != 2)
                continue;
            // The sum may name the two symbols in either order, but x must be the one subtracted
            // from: it is the one left when the lines are added.
            const int x = difference.left.symbol, y = difference.right.symbol;
            const bool same = (sum.left.symbol == x && sum.right.symbol == y) ||
                              (sum.left.symbol == y && sum.right.symbol == x);
            if (!same || x < 0 || y < 0) continue;
            // With X = 9 and Y = 4: 13 + 5 = 18, and 18 ÷ 2 = 9.
            const long long twice = sum.result + difference.result;
            const std::string how = " = " + Number(sum.result) + " + " + Number(difference.result) +
                                    " = " + Number(twice);
            const std::string half =
                Number(twice) + " \u00F7 2 = " + Number(p.values[static_cast<std::size_t>(x)]) +
                ".";
            const std::string& xEn = n.en.names[static_cast<std::size_t>(x)];
            const std::string& xFr = n.fr.names[static_cast<std::size_t>(x)];
            const std::string first = std::to_string(std::min(i, j) + 1),
                              second = std::to_string(std::max(i, j) + 1);
            n.Say("Lines " + first + " + " + second + ": " + xEn + " + " + xEn + how + ", so " +
                      xEn + " = " + half,
                  "Lignes " + first + " + " + second + words::NBSP + ": " + xFr + " + " + xFr +
                      how + ", donc " + xFr + " = " + half);
            // Y is left for the next pass, where the sum or the difference has a single unknown.
            known[static_cast<std::size_t>(x)] = true;
            return true;
        }
    return false;
}

// Three sums of two symbols each: together they count every symbol twice.
bool SolveThreeSums(const Plan& p, std::array<bool, 3>& known, Narrator& n) {
    if (p.lines.size() != 3) return false;
    long long total = 0;
    for (const Equation& e : p.lines) {
        if (e.op != Op::Add || Unknowns(e, known).size() != 2) return false;
        total += e.result;
    }
    // With values 5, 8 and 2 the sums are 13, 10 and 7: the total is 30 and half of it 15. The
    // total is even because each symbol is counted twice.
    const long long half = total / 2;
    const Equation& first = p.lines[0];
    const int third = 3 - first.left.symbol - first.right.symbol;
    const std::string sumEn = n.en.names[0] + " + " + n.en.names[1] + " + " + n.en.names[2];
    const std::string sumFr = n.fr.names[0] + " + " + n.fr.names[1] + " + " + n.fr.names[2];
    const std::string totals = Number(p.lines[0].result) + " + " + Number(p.lines[1].result) +
                               " + " + Number(p.lines[2].result) + " = " + Number(total);
    const std::string halfText = Number(total) + " \u00F7 2 = " + Number(half);
    const std::string thirdText = Number(half) + " \u2212 " + Number(first.result) + " = " +
                                  Number(p.values[static_cast<std::size_t>(third)]) + ".";
    n.Say("The three lines hold each symbol twice: " + totals + ", so " + sumEn + " = " + halfText +
              ". Line 1: " + n.en.Whole(first) + ", so " +
              n.en.names[static_cast<std::size_t>(third)] + " = " + thirdText,
          "Les trois lignes comptent chaque symbole deux fois" + words::NBSP + ": " + totals +
              ", donc " + sumFr + " = " + halfText + ". Ligne 1" + words::NBSP + ": " +
              n.fr.Whole(first) + ", donc " + n.fr.names[static_cast<std::size_t>(third)] + " = " +
              thirdText);
    known[static_cast<std::size_t>(third)] = true;
    return true;
}

// The explanation follows the way a player solves the lines: one unknown at a time, or lines
// added together when no line has a single unknown, until the last line's symbols are known. Empty
// when the lines cannot be explained so.
Explanation Explain(const Plan& p, Narrator n) {
    std::array<bool, 3> known{};
    // Symbols that appear in no line have nothing to be solved from, so they start as known.
    for (int s = SymbolCount(p); s < 3; ++s) known[static_cast<std::size_t>(s)] = true;
    // Only what the last line needs: a symbol it does not show is left unsolved.
    while (!Known(p.query.left, known) || !Known(p.query.right, known))
        if (!SolveOneUnknown(p, known, n) && !SolveSumAndDifference(p, known, n) &&
            !SolveThreeSums(p, known, n))
            return {};
    // A Namer whose names are the values themselves, so Left writes the last line in figures: "So
    // X + Y = 5 + 3 = 8."
    Namer numbers;
    for (std::size_t i = 0; i < 3; ++i) numbers.names[i] = Number(p.values[i]);
    const std::string result = numbers.Left(p.query) + " = " + Number(p.query.result) + ".";
    n.Say("So " + n.en.Left(p.query) + " = " + result,
          "Donc " + n.fr.Left(p.query) + " = " + result);
    return {n.textEn, n.textFr};
}

Cell TermCell(const Term& t, const std::vector<Symbol>& symbols) {
    if (t.symbol < 0) return Cell::Text(Number(t.number));
    return Cell::Image(SymbolPicture(symbols[static_cast<std::size_t>(t.symbol)]));
}

// Adds five cells, the same as the count per line given in Style, so each equation fills one row.
// `hidden` puts "?" in place of the result.
void AddLine(const Equation& e, const std::vector<Symbol>& symbols, bool hidden,
             std::vector<Cell>& items) {
    static const char* const marks[] = {"+", "\u2212", "\u00D7"};
    items.push_back(TermCell(e.left, symbols));
    items.push_back(Cell::Text(marks[static_cast<int>(e.op)]));
    items.push_back(TermCell(e.right, symbols));
    items.push_back(Cell::Text("="));
    items.push_back(Cell::Text(hidden ? "?" : Number(e.result)));
}

}  // namespace

TestStyle SymbolEquations::Style() const {
    return {"test_symbol_equations", Rgb::Hex(0x2E7D32),      100, 5,
            theme::Numbers(),        icons::SymbolEquations()};
}

std::optional<Puzzle> SymbolEquations::Draw(int level, Rng& rng) const {
    const Plan plan = DrawPlan(level, rng);
    const int count = SymbolCount(plan);
    // Compares only the symbols in use: the unused ones are all 0, and at level 0 two of them
    // would clash every time.
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < i; ++j)
            if (plan.values[static_cast<std::size_t>(i)] ==
                plan.values[static_cast<std::size_t>(j)])
                return std::nullopt;
    for (const Equation& e : plan.lines)
        if (e.result < 0 || e.result > 999) return std::nullopt;
    // OnlySolution comes last because it is the slow check: three symbols mean up to 61 × 61 × 61
    // = 226,981 sets of values.
    if (plan.query.result < 0 || plan.query.result > 999 || !OnlySolution(plan))
        return std::nullopt;

    std::vector<Symbol> symbols;
    // Three symbols are drawn even if the plan uses fewer, because the loop below fills three
    // names.
    for (int index : rng.Distinct(3, 0, static_cast<int>(AllSymbols().size()) - 1))
        symbols.push_back(AllSymbols()[static_cast<std::size_t>(index)]);
    Narrator narrator;
    for (std::size_t i = 0; i < 3; ++i) {
        narrator.en.names[i] = SymbolEn(symbols[i]);
        narrator.fr.names[i] = SymbolFr(symbols[i]);
    }
    const Explanation explanation = Explain(plan, narrator);
    // Testing one language is enough, as both texts grow together.
    if (explanation.en.empty()) return std::nullopt;

    const long long x = Value(plan.query.left, plan.values),
                    y = Value(plan.query.right, plan.values);
    const long long answer = plan.query.result;
    // Near misses, then the two terms joined by each operation, then the double. One of these can
    // be the answer itself (x + y when the last line adds) and some can be negative, so the answer
    // and the limits 0 and 999 are passed along with them.
    std::vector<long long> candidates{answer + 1, answer - 1,  answer + 2,
                                      answer - 2, answer + 10, answer - 10,
                                      x + y,      x * y,       x > y ? x - y : y - x,
                                      answer * 2};
    // The result of mistaking another symbol for the left one: with values 7, 3 and 5 and the
    // question 7 + 3, this adds 6 and 8, and the answer 10 again.
    for (long long value : plan.values) candidates.push_back(Apply(plan.query.op, value, y));
    const auto wrong = WrongNumbers(answer, candidates, {answer}, 3, 0, 999, rng);
    if (!wrong) return std::nullopt;

    Puzzle puzzle;
    for (const Equation& e : plan.lines) AddLine(e, symbols, false, puzzle.items);
    AddLine(plan.query, symbols, true, puzzle.items);
    puzzle.answer = Cell::Text(std::to_string(answer));
    for (long long value : *wrong) puzzle.wrong.push_back(Cell::Text(std::to_string(value)));
    puzzle.explanation = explanation;
    return puzzle;
}

}  // namespace catgen
