#pragma once
// What changed? A set of pictures is shown, then the same set with one picture changed (another
// shape, another colour, turned, or moved on its card); the player taps the one that changed.
// Every picture has its own shape, each colour is worn by two pictures at least and turns and
// places are drawn for all, so the changed picture stands out by nothing but memory. From level
// to level the set grows (4 to 9), the changes get subtler and each picture gets less time.

#include "Family.h"

namespace catgen {

class WhatChanged : public Family {
public:
    TestStyle Style() const override;
    std::optional<Puzzle> Draw(int level, Rng& rng) const override;
};

}  // namespace catgen
