#pragma once
// The category, test and level the player chose last. Written by the selection screen, advanced by
// the level screen, read by the data controller's look-ups; outlives every screen, so whoever reads
// it after the selection screen is gone still sees the choice.

namespace core {

struct CurrentSelection {
    int clickedCategoryIndex = 0;
    int clickedTestIndex = 0;
    int clickedLevelButtonIndex = 0;
};

inline CurrentSelection currentSelection;

}  // namespace core
