#pragma once
// The daily goal's widgets: its line in the main menu header and its row in the options panel.

#include "engine/scene/GameObject.h"

namespace screens {

// "Today 3/5 · streak 4" across the header, `offsetY` from its top.
void MakeDailyGoalLine(engine::GameObject& header, float offsetY);
// "Daily goal" with a button that cycles 3, 5 and 10 a day, `height` tall, `offsetY` from the
// parent's top.
void MakeDailyGoalRow(engine::GameObject& parent, float offsetY, float height);

}  // namespace screens
