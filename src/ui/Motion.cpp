#include "ui/Motion.h"

#include "engine/platform/Prefs.h"

namespace ui {

bool ReducedMotion() {
    return engine::Prefs::GetInt(REDUCED_MOTION_KEY, 0) != 0;
}

void SetReducedMotion(bool reduced) {
    engine::Prefs::SetInt(REDUCED_MOTION_KEY, reduced ? 1 : 0);
}

}  // namespace ui
