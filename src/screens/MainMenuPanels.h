#pragma once
// The main menu's own dialogs: the statistics and the "coming soon" card of the modes that are
// not in the game yet.

#include "engine/scene/GameObject.h"

namespace menus {
class CreditsPan;
class StatsPan;
}  // namespace menus
namespace ui {
class DarkBackgroundFader;
}

namespace screens {

menus::StatsPan& MakeStatsPanel(engine::GameObject& canvas, ui::DarkBackgroundFader& backdrop);
menus::CreditsPan& MakeComingSoonPanel(engine::GameObject& canvas,
                                       ui::DarkBackgroundFader& backdrop);

}  // namespace screens
