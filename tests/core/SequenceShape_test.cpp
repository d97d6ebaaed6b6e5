/*
 * Checks that core::SequenceShapes gives two rows of answers a common shape when they follow one
 * rule from different starts, and no common shape otherwise. Each table row holds two sequences
 * and the expected verdict, which ShareAShape reaches by comparing the two shape lists.
 */
#include "core/SequenceShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One sequence may have several shapes, so a single match is enough. Two empty lists share
// nothing, which is how rows too short or without a rule can come out false.
bool ShareAShape(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    const std::vector<std::string> first = core::SequenceShapes(a),
                                   second = core::SequenceShapes(b);
    return std::any_of(first.begin(), first.end(), [&](const std::string& shape) {
        return std::find(second.begin(), second.end(), shape) != second.end();
    });
}

TEST(SequenceShape, TheSameStepsOrRatioFromAnotherStartAreOneSequence) {
    const struct {
        std::vector<std::string> a, b;
        bool same;
    } cases[] = {
        {{"3", "5", "7", "9"}, {"10", "12", "14", "16"}, true},
        {{"3", "5", "8", "12"}, {"1", "3", "6", "10"}, true},           // growing steps
        {{"3", "6", "12", "24"}, {"5", "10", "20", "40"}, true},        // doubled all along
        {{"64", "32", "16"}, {"\u22128", "\u22124", "\u22122"}, true},  // halved, minus signs
        {{"A", "C", "E", "G"}, {"K", "M", "O", "Q"}, true},
        {{"1", "2", "3", "4"}, {"2", "4", "6", "8"}, false},      // twice the steps
        {{"3", "6", "12", "24"}, {"3", "9", "27", "81"}, false},  // another ratio
        {{"1", "2", "3"}, {"B", "C", "D"}, false},                // numbers and letters
        {{"1", "2"}, {"5", "6"}, false},                          // too short to say
        {{"1", "x", "3"}, {"5", "x", "7"}, false},                // not a sequence
    };
    for (const auto& c : cases) {
        // Names the row by its first terms, such as "3 10", when it fails.
        SCOPED_TRACE(c.a.front() + " " + c.b.front());
        EXPECT_EQ(ShareAShape(c.a, c.b), c.same);
    }
}

}  // namespace
