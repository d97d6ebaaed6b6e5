#pragma once
// How labels are shown for the player's eyes, for the whole run: a text scale (labels grow where
// their rectangle has room and never below their own size, so a layout that fits keeps fitting)
// and high contrast (the renderer darkens mid-tone backdrops under labels and moves label colours
// towards black or white until they read at 7:1). Set at start from the preferences and when the
// player changes them; read by the renderer and by best fit.

namespace engine {

struct ReadingAids {
    float textScale = 1.0f;
    bool highContrast = false;
};

const ReadingAids& CurrentReadingAids();
void SetReadingAids(const ReadingAids& aids);

}  // namespace engine
