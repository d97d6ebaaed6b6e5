#pragma once
// A number label that counts from one value to another in one second, whatever the distance.
// Lives on the label's object; the counting sequence ends with the object.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Text;
}

namespace ui {

class ValueUpdater : public engine::Component {
public:
    static constexpr float COUNT_DURATION = 1.0f;

    engine::Text* valueText = nullptr;  // the label of this object

    // The label shows "0".
    void Init();
    void UpdateValue(float from, float to);

protected:
    void Start() override;

private:
    engine::Routine StartUpdating(float from, float to);
    engine::Text& Label();
    void Show(float value);
};

}  // namespace ui
