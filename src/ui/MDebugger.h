#pragma once
// A debug text overlay that survives screen changes; developers print to it, no game behaviour
// does. Lives on a root object of its own, which it marks to survive; a second one destroys its
// own object.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class Text;
}

namespace ui {

class MDebugger : public engine::Component, public engine::SceneSingleton<MDebugger> {
public:
    engine::Text* debugText = nullptr;  // from the layout; the label of this object when unset

    // Appends t and a separator line.
    void Print(const std::string& t);

protected:
    void Awake() override;
};

}  // namespace ui
