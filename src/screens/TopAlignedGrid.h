#pragma once
// Keeps a grid's rectangle as tall as its rows, hanging from the top, so a short list starts
// under its header instead of floating in the middle of the screen. Lives beside the
// GridLayoutGroup of a list's item parent; dies with it.

#include "engine/scene/Component.h"

namespace engine {
class GridLayoutGroup;
}

namespace screens {

class TopAlignedGrid : public engine::Component {
protected:
    void Awake() override;
    void Update() override;

private:
    const engine::GridLayoutGroup* grid = nullptr;  // beside it on the same object
};

}  // namespace screens
