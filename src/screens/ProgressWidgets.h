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

// The page over the card's first page, under its title, and the page button at its foot. Sets
// the card's height: the page's rows grow with the text size.
menus::ProgressPage& MakeProgressPage(ui::SlidingPan& pan);

}  // namespace screens
