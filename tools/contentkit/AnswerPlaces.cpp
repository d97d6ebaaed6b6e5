/*
 * Deals places from a shuffled deck per answer count, refilling it only once it is empty.
 */
#include "AnswerPlaces.h"

namespace contentkit {

int AnswerPlaces::Next(int answers) {
    std::vector<int>& deck = decks[answers];
    if (deck.empty()) {
        for (int i = 0; i < answers; ++i) deck.push_back(i);
        rng.Shuffle(deck);
    }
    const int place = deck.back();
    deck.pop_back();
    return place;
}

}  // namespace contentkit
