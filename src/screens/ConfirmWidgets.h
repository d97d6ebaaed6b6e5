#pragma once
// The confirmation dialog of a screen: its question above a Stay button (the default) and the
// button that goes ahead. Shared by every screen that asks before throwing work away.

#include <string>

#include "engine/scene/GameObject.h"

namespace ui {
class ConfirmDialog;
class DarkBackgroundFader;
}  // namespace ui

namespace screens {

// A card "name" with "Text", "StayButton" and "ConfirmButton" (labelled by `confirmKey`); it pops
// in over the backdrop when asked.
ui::ConfirmDialog& MakeConfirmDialog(engine::GameObject& canvas, const std::string& name,
                                     const std::string& confirmKey,
                                     ui::DarkBackgroundFader& backdrop);

}  // namespace screens
