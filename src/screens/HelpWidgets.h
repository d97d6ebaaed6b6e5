#pragma once
// Builders of the level screen's help: the row of six help buttons with their icons and prices,
// the explanation panel, the template of the nine first-play help pages and the in-level shop,
// all bound to the screen's Help. Objects are named so scripts and tests can find them.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace economy {
class CoinsDisplay;
}

namespace quiz {
class Help;
}

namespace screens {

// Fills `bar` (a strip of the level screen, about 130 high) with the help buttons, spread by a
// horizontal layout; the explanation button leaves the row outside categories 0 and 1.
void MakeHelpRow(engine::GameObject& bar, quiz::Help& help);

// The panels over the level: the explanation panel, the holder of the help pages with its
// backdrop, and the in-level shop with its reward dialog. Call after the rest of the screen so
// they cover it, and before the toast, which shows above them. balance: the screen's balance;
// arithmetic: the screen runs an arithmetic test, whose help pages open on its own rules.
void MakeHelpPanels(engine::GameObject& canvas, quiz::Help& help, economy::CoinsDisplay* balance,
                    bool arithmetic);

// The nine help pages as a template (root with a sliding panel and the IndicationsPan).
engine::Prefab IndicationsPrefab(bool arithmetic);

}  // namespace screens
