/*
 * Works in two directions: SequenceRule writes out the terms of a rule and the text of its steps,
 * while FittingValues takes terms and tests which values at a gap satisfy some rule. The tests
 * look only at the numbers, not at the SequenceRule behind them, so a new kind needs both a way to
 * produce its terms and a test that recognises them.
 */
#include "SequenceRules.h"

#include <algorithm>

#include "Words.h"

namespace catgen {
namespace {

using Terms = std::vector<long long>;

bool Arithmetic(const Terms& t) {
    for (std::size_t k = 2; k < t.size(); ++k)
        if (t[k] - t[k - 1] != t[1] - t[0]) return false;
    return true;
}

// Cross-multiplying avoids division, so a ratio that is not whole passes too: 4, 6, 9 gives 9 × 4
// = 6 × 6. Zeros are refused first, because the products would also match for 0, 0, 5.
bool ConstantRatio(const Terms& t) {
    if (std::find(t.begin(), t.end(), 0) != t.end()) return false;
    for (std::size_t k = 1; k < t.size(); ++k)
        if (t[k] * t[0] != t[k - 1] * t[1]) return false;
    return true;
}

Terms Differences(const Terms& t) {
    Terms d;
    for (std::size_t k = 1; k < t.size(); ++k) d.push_back(t[k] - t[k - 1]);
    return d;
}

bool PeriodTwoSteps(const Terms& t) {
    const Terms d = Differences(t);
    for (std::size_t k = 2; k < d.size(); ++k)
        if (d[k] != d[k - 2]) return false;
    return true;
}

// Arithmetic accepts fewer than three terms, so a half constrains nothing until it holds three: up
// to four terms always pass, and among five only the even positions count.
bool Interleaved(const Terms& t) {
    Terms even, odd;
    for (std::size_t k = 0; k < t.size(); ++k) (k % 2 ? odd : even).push_back(t[k]);
    return Arithmetic(even) && Arithmetic(odd);
}

// t[k+1] = p·t[k] + q with whole p and q, which also covers a step that is multiplied each time.
bool TimesPlus(const Terms& t) {
    // Two neighbouring steps fix p, since q cancels out: 2, 5, 11 has steps 3 and 6, so p = 2 and
    // q = 5 − 2 × 2 = 1. A first step of 0 cannot be divided by; then only a constant sequence
    // fits, which Arithmetic decides.
    const long long d0 = t[1] - t[0], d1 = t[2] - t[1];
    if (d0 == 0) return Arithmetic(t);
    if (d1 % d0 != 0) return false;
    const long long p = d1 / d0, q = t[1] - p * t[0];
    for (std::size_t k = 1; k < t.size(); ++k)
        if (t[k] != p * t[k - 1] + q) return false;
    return true;
}

bool SumOfTwo(const Terms& t) {
    for (std::size_t k = 2; k < t.size(); ++k)
        if (t[k] != t[k - 1] + t[k - 2]) return false;
    return true;
}

// The ways one term can lead to the next by adding or multiplying by a whole number.
std::vector<Operation> OperationsBetween(long long from, long long to) {
    std::vector<Operation> ops{{false, to - from}};
    if (from != 0 && to % from == 0) ops.push_back({true, to / from});
    return ops;
}

// The first two steps suggest up to two operations each, and the pairings are replayed over the
// whole sequence. In 2, 6, 7, 21 the first step may be +4 or ×3, but only ×3 turns 7 into 21.
bool AlternatingOperations(const Terms& t) {
    for (const Operation& first : OperationsBetween(t[0], t[1]))
        for (const Operation& second : OperationsBetween(t[1], t[2])) {
            bool fits = true;
            for (std::size_t k = 1; k < t.size() && fits; ++k)
                fits = (k % 2 ? first : second).Apply(t[k - 1]) == t[k];
            if (fits) return true;
        }
    return false;
}

// Arithmetic must stay first: it accepts anything under three terms, so TimesPlus and
// AlternatingOperations can read t[2]. Doubling steps need no test of their own, as 5, 8, 14, 26
// passes TimesPlus with p = 2 and q = −2.
bool FollowsKnownRule(const Terms& t) {
    return Arithmetic(t) || ConstantRatio(t) || Arithmetic(Differences(t)) || PeriodTwoSteps(t) ||
           Interleaved(t) || TimesPlus(t) || SumOfTwo(t) || AlternatingOperations(t);
}

std::string Plus(long long by) {
    return by < 0 ? " " + words::MINUS + " " + std::to_string(-by) : " + " + std::to_string(by);
}

std::string Step(long long from, long long by) {
    return words::Number(from) + Plus(by);
}

std::string Times(long long from, long long by) {
    return words::Number(from) + " " + words::TIMES + " " + std::to_string(by);
}

}  // namespace

std::string Operation::Text() const {
    if (multiply) return words::TIMES + std::to_string(value);
    return words::Signed(value);
}

std::vector<long long> SequenceRule::Terms(int count) const {
    std::vector<long long> t;
    for (int k = 0; k < count; ++k) {
        switch (kind) {
            case SequenceKind::Squares:
                t.push_back((start + k) * (start + k));
                continue;
            case SequenceKind::Interleaved:
                // With start 3, step 2, second 10 and step2 5 the terms run 3, 10, 5, 15, 7.
                t.push_back(k % 2 ? second + step2 * (k / 2) : start + step * (k / 2));
                continue;
            case SequenceKind::SumOfTwo:
                t.push_back(k == 0 ? start : k == 1 ? second : t[k - 1] + t[k - 2]);
                continue;
            default:
                break;
        }
        if (k == 0) {
            t.push_back(start);
        } else if (kind == SequenceKind::Geometric) {
            t.push_back(t[k - 1] * step);
        } else if (kind == SequenceKind::Halving) {
            // Whole division drops a half, so start must hold enough factors of two: 40 gives 20,
            // 10, 5 and then 2.
            t.push_back(t[k - 1] / 2);
        } else if (kind == SequenceKind::TimesPlus) {
            t.push_back(t[k - 1] * step + step2);
        } else if (kind == SequenceKind::AlternatingOps) {
            t.push_back((k % 2 ? op1 : op2).Apply(t[k - 1]));
        } else {
            t.push_back(t[k - 1] + StepInto(k));
        }
    }
    return t;
}

// The index must be at least 1, or DoublingStep would shift by a negative count. From a step of 3,
// GrowingStep with step2 2 gives 3, 5, 7 and DoublingStep gives 3, 6, 12.
long long SequenceRule::StepInto(int index) const {
    switch (kind) {
        case SequenceKind::AlternatingSteps:
            return index % 2 ? step : step2;
        case SequenceKind::GrowingStep:
            return step + step2 * (index - 1);
        case SequenceKind::DoublingStep:
            return step << (index - 1);
        case SequenceKind::Interleaved:
            return index % 2 ? step2 : step;
        default:
            return step;
    }
}

bool SequenceRule::ReadsAsPlainerRule() const {
    if (kind == SequenceKind::AlternatingSteps) return step2 == step || step2 == -step;
    if (kind == SequenceKind::Interleaved) return start == second || step == step2;
    return false;
}

// Interleaved and SumOfTwo read two terms back and so need an index of at least 2; the other kinds
// need 1.
std::string SequenceRule::Derivation(const std::vector<long long>& t, int index) const {
    const std::string result = " = " + words::Number(t[index]);
    const long long before = t[index - 1];
    switch (kind) {
        case SequenceKind::Geometric:
            return Times(before, step) + result;
        case SequenceKind::Halving:
            return words::Number(before) + " \u00F7 2" + result;
        case SequenceKind::Squares:
            return Times(start + index, start + index) + result;
        case SequenceKind::Interleaved:
            return Step(t[index - 2], StepInto(index)) + result;
        case SequenceKind::TimesPlus:
            return Times(before, step) + Plus(step2) + result;
        case SequenceKind::SumOfTwo:
            return words::Number(t[index - 2]) + " + " + words::Number(before) + result;
        case SequenceKind::AlternatingOps: {
            const Operation& op = index % 2 ? op1 : op2;
            return (op.multiply ? Times(before, op.value) : Step(before, op.value)) + result;
        }
        default:
            return Step(before, StepInto(index)) + result;
    }
}

// `terms` is a copy, so the trial values never reach the caller. The result is in ascending order,
// and empty when nothing in the range fits.
std::vector<long long> FittingValues(std::vector<long long> terms, int gap, long long lo,
                                     long long hi) {
    std::vector<long long> values;
    for (long long x = lo; x <= hi; ++x) {
        terms[static_cast<std::size_t>(gap)] = x;
        if (FollowsKnownRule(terms)) values.push_back(x);
    }
    return values;
}

}  // namespace catgen
