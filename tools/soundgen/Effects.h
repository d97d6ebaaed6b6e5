#pragma once
// The short sound effects of the game, each a small score of notes.

#include "Track.h"

namespace soundgen::effects {

constexpr int SAMPLE_RATE = 44100;

Track Tap();        // a panel opening, a button
Track Close();      // a panel closing, going back
Track Right();      // a right answer
Track Wrong();      // a wrong answer
Track Coins();      // coins credited
Track End();        // the end of a level or test
Track Clock();      // one tick a second, looped under the last seconds of the IQ test
Track Letter();     // a riddle letter revealed
Track WheelStop();  // the fortune wheel coming to rest

}  // namespace soundgen::effects
