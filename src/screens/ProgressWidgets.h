#pragma once
// The progress page of the statistics panel and the button that turns to it.

#include "engine/scene/GameObject.h"

namespace menus {
class ProgressPage;
}
namespace ui {
class SlidingPan;
}

namespace screens {

// The page over the card's first page, under its title, and the page button at its foot.
menus::ProgressPage& MakeProgressPage(ui::SlidingPan& pan);
// How much taller the page is at a text size of `textGrowth` (1 to 1.5) than at 100 %: its
// captions and labels grow, and the empty note's room with them.
float ProgressPageGrowth(float textGrowth);

}  // namespace screens
