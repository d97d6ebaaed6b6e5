#pragma once
// Boots the real screens headless in English and in French and measures every label on them
// (list entries, buttons, prices, panel texts, including panels not open) as the smallest
// supported window draws it; reports each label whose text does not fit its rectangle, even at
// its best-fit minimum.

#include <string>
#include <vector>

namespace validate {

// The smallest window the game supports: 360 px across a canvas 720 units wide.
constexpr float SMALLEST_RASTER_SCALE = 360.0f / 720.0f;

// Whether the folder is a whole game data folder, with the language files and the fonts the
// screens need; a catalogue alone (a generator's output) has no screens to check.
bool HoldsScreens(const std::string& dataDir);
// One line per label that does not fit ("screens (fr, 360x640): tests list:
// Canvas/Tests/Items/Test1/Name: "..." does not fit 480 x 60 at size 27 (its best-fit minimum)").
// language ("en", "fr"): walks the screens in that language only; empty: in both.
void ValidateScreenTexts(const std::string& dataDir, std::vector<std::string>& problems,
                         const std::string& language = "");

}  // namespace validate
