#pragma once
// The player's reading options, kept in the preferences: the text size (100, 125 or 150 %) and
// high contrast. Each change is stored and takes effect on the next frame drawn; the stored
// choice is applied at start, before the first frame.

#include <array>

namespace ui {

inline constexpr const char* TEXT_SIZE_KEY = "text_size";
inline constexpr const char* HIGH_CONTRAST_KEY = "high_contrast";
inline constexpr std::array<int, 3> TEXT_SIZES{100, 125, 150};

// The stored text size in percent; 100 when none or an unknown one is stored.
int TextSizePercent();
// Stores and applies the size after the current one (100, 125, 150, then 100 again); returns it.
int NextTextSize();
bool HighContrast();
void SetHighContrast(bool on);
// Hands the stored options to the renderer.
void ApplyStoredReadingOptions();

}  // namespace ui
