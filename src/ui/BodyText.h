#pragma once
// Marks a label as body text: a paragraph, an instruction, a caption or a subtitle, the text a
// player reads rather than glances at. Body text has the room to grow with the player's text size
// (at 150 % it is drawn 1.3 times its size at 100 % or more) instead of shrinking back to fit;
// the content validator holds every marked label to that. Lives on the label's object.

#include "engine/scene/Component.h"

namespace ui {

class BodyText : public engine::Component {};

}  // namespace ui
