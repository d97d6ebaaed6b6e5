#pragma once
// The base of everything drawn on the canvas (images, texts): a colour with alpha and whether it
// catches pointer presses. Drawn in tree order; hit in the reverse order. A bare Graphic draws
// nothing: it is an invisible area that catches presses.

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace engine {

class Graphic : public Component {
public:
    Color color{};
    bool raycastTarget = true;
};

}  // namespace engine
