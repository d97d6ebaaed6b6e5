#pragma once
// The music of the level screens: sixteen bars in C major at 100 beats a minute (38.4 s), a
// tune on electric piano over a rolling marimba, soft chords and a bass. Rendered as a loop, so
// the last bar runs on into the first.

#include "Track.h"

namespace soundgen::music {

// Half the effects' rate keeps the file small; the mix has almost nothing above 5 kHz.
constexpr int SAMPLE_RATE = 22050;

Track Loop();

}  // namespace soundgen::music
