#pragma once
// A question family: the rules that draw every puzzle of one test, level by level, with the
// difficulty rising from one level to the next. Families are stateless; all chance comes from
// the generator each draw is given.

#include <optional>

#include "Kit.h"
#include "Puzzle.h"

namespace catgen {

class Family {
public:
    virtual ~Family() = default;
    virtual TestStyle Style() const = 0;
    // A puzzle of `level` (from 0), or nothing when this draw fails the family's own checks
    // (an answer that is not the only defensible one, a number too long for its cell...).
    virtual std::optional<Puzzle> Draw(int level, Rng& rng) const = 0;
    // The level whose rules draw question `question` of `level`: the level itself, or, for a
    // family that mixes its rules, an earlier one now and then (see MixedRuleLevel).
    virtual int RuleLevel(int level, int /*question*/) const { return level; }
};

// Mixes three rule families in every level from the third on, so no level is one trick five
// times and difficulty still rises from level to level: the first question of a level takes the
// rules of two levels before, the second those of the level before, the other three its own.
constexpr int MixedRuleLevel(int level, int question) {
    const int back = question == 0 ? 2 : question == 1 ? 1 : 0;
    return level - back < 0 ? level : level - back;
}

// A family whose levels mix their rules with those of the two levels before.
class MixingFamily : public Family {
public:
    int RuleLevel(int level, int question) const override {
        return MixedRuleLevel(level, question);
    }
};

}  // namespace catgen
