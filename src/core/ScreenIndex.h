#pragma once
// The game's eight screens by the index they are registered and loaded with.

namespace core {

enum ScreenIndex {
    STARTUP = 0,
    MAIN_MENU = 1,
    SELECTION = 2,
    LEVEL = 3,
    IQ_TEST_SELECTION = 4,
    IQ_TEST = 5,
    RIDDLE_SELECTION = 6,
    RIDDLE = 7,
};

}  // namespace core
