#pragma once
// Where the right answer goes, question after question: every place equally often over a test,
// in a shuffled order, so that no place is a better guess than another. One per test, fed its own
// generator; a deck is dealt for each count of answers.

#include <map>
#include <vector>

#include "Rng.h"

namespace contentkit {

class AnswerPlaces {
public:
    explicit AnswerPlaces(Rng rng) : rng(rng) {}

    // The place, 0 to answers - 1, of the next question with this many answers.
    int Next(int answers);

private:
    Rng rng;
    std::map<int, std::vector<int>> decks;
};

}  // namespace contentkit
