/*
 * Keeps the text size and contrast as separate preferences but hands them to the renderer
 * together, so either setter stores its value first and then reapplies both.
 */
#include "ui/ReadingOptions.h"

#include "engine/platform/Prefs.h"
#include "engine/ui/ReadingAids.h"
#include "ui/StoredChoice.h"

namespace ui {

int TextSizePercent() {
    return StoredChoice(TEXT_SIZE_KEY, TEXT_SIZES, TEXT_SIZES.front());
}

int NextTextSize() {
    const int next = StoreNextChoice(TEXT_SIZE_KEY, TEXT_SIZES, TEXT_SIZES.front());
    ApplyStoredReadingOptions();
    return next;
}

bool HighContrast() {
    return engine::Prefs::GetInt(HIGH_CONTRAST_KEY, 0) != 0;
}

void SetHighContrast(bool on) {
    engine::Prefs::SetInt(HIGH_CONTRAST_KEY, on ? 1 : 0);
    ApplyStoredReadingOptions();
}

void ApplyStoredReadingOptions() {
    // The percentage becomes a scale factor: 125 gives 1.25.
    engine::SetReadingAids({static_cast<float>(TextSizePercent()) / 100.0f, HighContrast()});
}

}  // namespace ui
