#pragma once
// The selection screen's controller. Its current selection (category, test, level) is the
// selection of record for the whole game: the level screen and the data controller's look-ups read
// it after screen 2 has been unloaded, so the three indices are static and outlive the screen.

namespace menus {

class SelectionManager {
public:
    static inline int clickedCategoryIndex = 0;
    static inline int clickedTestIndex = 0;
    static inline int clickedLevelButtonIndex = 0;
};

}  // namespace menus
