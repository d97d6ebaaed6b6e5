#pragma once
// Keeps a wrapped label inside its rectangle: whenever its text or its rectangle changes, the
// font size becomes the largest, up to the size the layout chose, at which every line fits, so a
// long text shrinks instead of running out of its box. Lives beside the label; dies with it.

#include <string>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace screens {

class FitTextToRect : public engine::Component {
public:
    static constexpr float MIN_FONT_SIZE = 18.0f;
    static constexpr float SIZE_STEP = 2.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Text* label = nullptr;  // beside it on the same object
    float largestSize = 0.0f;       // the layout's size, taken when it wakes
    std::string fittedText;
    engine::Vec2 fittedSize{};
};

}  // namespace screens
