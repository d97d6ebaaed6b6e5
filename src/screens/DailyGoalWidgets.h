#pragma once
// The daily goal's line in the main menu header.

#include "engine/scene/GameObject.h"

namespace screens {

// "Today 3/5 · streak 4" across the header, `offsetY` from its top.
void MakeDailyGoalLine(engine::GameObject& header, float offsetY);

}  // namespace screens
