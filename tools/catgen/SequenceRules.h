#pragma once
// The rules behind number and letter sequences, and a judge of answers: given a sequence with a
// gap, it finds every value that makes the sequence follow any rule a player could know, so a
// wrong answer is never a value some rule allows.

#include <string>
#include <vector>

namespace catgen {

enum class SequenceKind {
    Arithmetic,        // a constant step
    Geometric,         // a constant whole ratio
    Halving,           // each term half the one before
    AlternatingSteps,  // two steps in turn
    GrowingStep,       // the step grows by a constant
    Squares,           // n × n for consecutive n
    Interleaved,       // two arithmetic sequences woven together
    TimesPlus,         // times p, plus q
    SumOfTwo,          // each term the sum of the two before
    AlternatingOps,    // two operations in turn (one multiplies)
    DoublingStep,      // the step doubles
};

// "×2" or "+3"; a step of a sequence made of operations.
struct Operation {
    bool multiply = false;
    long long value = 0;
    long long Apply(long long x) const { return multiply ? x * value : x + value; }
    std::string Text() const;  // "×2", "+3", "−1"
};

struct SequenceRule {
    SequenceKind kind = SequenceKind::Arithmetic;
    long long start = 0;   // first term (first term of the even positions when interleaved)
    long long second = 0;  // second term (SumOfTwo, Interleaved)
    long long step = 0;    // step, ratio, multiplier or first step
    long long step2 = 0;   // second step, growth of the step, or added constant
    Operation op1, op2;    // AlternatingOps

    std::vector<long long> Terms(int count) const;
    // The step from term index - 1 (index - 2 when interleaved) to term index, applied to `terms`:
    // "19 + 4 = 23", "3 + 5 = 8", "6 × 6 = 36".
    std::string Derivation(const std::vector<long long>& terms, int index) const;
    // The step that leads to term `index`, for the rules made of steps.
    long long StepInto(int index) const;
    // The terms follow a plainer rule than this one says: alternating steps that are equal or
    // cancel out, woven sequences that start or move alike.
    bool ReadsAsPlainerRule() const;
};

// Every value in [lo, hi] that, placed at `gap`, makes `terms` follow some known rule.
std::vector<long long> FittingValues(std::vector<long long> terms, int gap, long long lo,
                                     long long hi);

}  // namespace catgen
