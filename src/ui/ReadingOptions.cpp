#include "ui/ReadingOptions.h"

#include <algorithm>

#include "engine/platform/Prefs.h"
#include "engine/ui/ReadingAids.h"

namespace ui {

int TextSizePercent() {
    const int stored = engine::Prefs::GetInt(TEXT_SIZE_KEY, TEXT_SIZES.front());
    return std::find(TEXT_SIZES.begin(), TEXT_SIZES.end(), stored) != TEXT_SIZES.end()
               ? stored
               : TEXT_SIZES.front();
}

int NextTextSize() {
    const auto current = std::find(TEXT_SIZES.begin(), TEXT_SIZES.end(), TextSizePercent());
    const int next = current + 1 == TEXT_SIZES.end() ? TEXT_SIZES.front() : *(current + 1);
    engine::Prefs::SetInt(TEXT_SIZE_KEY, next);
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
    engine::SetReadingAids({static_cast<float>(TextSizePercent()) / 100.0f, HighContrast()});
}

}  // namespace ui
