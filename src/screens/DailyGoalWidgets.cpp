/*
 * Builds the header's daily goal label, empty and kept to one line that shrinks to fit, and hands
 * it to a DailyGoalLine on the same object.
 */
#include "screens/DailyGoalWidgets.h"

#include "menus/DailyGoal.h"
#include "screens/MenuWidgets.h"

namespace screens {
void MakeDailyGoalLine(engine::GameObject& header, float offsetY) {
    engine::Text& line =
        theme::MakeLabel(header, "DailyGoal", "", theme::SMALL_SIZE, theme::TEXT_LIGHT);
    line.bold = true;
    line.wrap = false;
    theme::ShrinkToFit(line);
    theme::PlaceRow(line.rectTransform(), 1.0f, 48.0f, offsetY, theme::MARGIN);
    line.gameObject().AddComponent<menus::DailyGoalLine>().label = &line;
}

}  // namespace screens
