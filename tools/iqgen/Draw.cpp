/*
 * Holds the value lists of the attributes and the moves between them. RuleValues sets the limits:
 * DistinctValues, Moved and NeighbourSlips all work from its lists. The matrix code takes its rule
 * values and progression steps from here, and the slips that become wrong answers.
 */
#include "Draw.h"

#include <algorithm>

namespace iqgen {

std::vector<int> RuleValues(Attr attr) {
    switch (attr) {
        case Attr::Shape:
            return {0, 1, 2, 3, 4, 5, 6};
        case Attr::Count:
            return {1, 2, 3, 4};
        case Attr::Size:
        case Attr::Shade:
            return {0, 1, 2};
        case Attr::Turn:
            return {0, 1, 2, 3, 4, 5, 6, 7};
        case Attr::Place:
            return {0, 1, 2, 3};
        case Attr::Lines:
            break;
    }
    return {};
}

std::vector<int> DistinctValues(Attr attr, int count, Rng& rng) {
    std::vector<int> values = RuleValues(attr);
    rng.Shuffle(values);
    // `count` must not exceed the length of the list, or resize would pad it with zeros and repeat
    // a value.
    values.resize(static_cast<std::size_t>(count));
    return values;
}

std::optional<int> Moved(Attr attr, int value, int step) {
    const std::vector<int> values = RuleValues(attr);
    const int cycle = Info(attr).cycle;
    // The second remainder keeps a backward step from going negative: with a cycle of 8, 1 moved
    // by −2 gives −1, then 7.
    const int moved = cycle ? ((value + step) % cycle + cycle) % cycle : value + step;
    if (std::find(values.begin(), values.end(), moved) == values.end()) return std::nullopt;
    return moved;
}

std::vector<int> Steps(Attr attr) {
    switch (attr) {
        case Attr::Turn:
            // On a circle of eight, 6 and 7 are steps of 2 and 1 backwards. A step of 4 is left
            // out, since two of them lead back to the start.
            return {2, 1, 6, 7, 3};
        case Attr::Place:
            return {1, 3};
        default:
            return {1, -1};
    }
}

void AddSlip(std::vector<int>& slips, int value, int right) {
    if (value != right && std::find(slips.begin(), slips.end(), value) == slips.end())
        slips.push_back(value);
}

std::vector<int> NeighbourSlips(Attr attr, int value) {
    std::vector<int> slips;
    if (attr == Attr::Shape) {
        for (int v : RuleValues(attr)) AddSlip(slips, v, value);
        return slips;
    }
    for (int step : {1, -1, 2, -2})
        if (const std::optional<int> v = Moved(attr, value, step)) AddSlip(slips, *v, value);
    // Nearer values were added first, so the cut keeps them: the middle value of three yields both
    // its neighbours, an end value the other two.
    slips.resize(std::min<std::size_t>(slips.size(), 2));
    return slips;
}

}  // namespace iqgen
