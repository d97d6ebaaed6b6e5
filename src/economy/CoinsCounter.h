#pragma once
// A number label that counts between two whole numbers in half a second, one step per frame,
// rounding down on the way and ending exactly on the target. Lives on the label's object; the
// count ends with the object, and a new count replaces the one running. CoinsDisplay counts the
// balance the same way.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Text;
}

namespace economy {

class CoinsCounter : public engine::Component {
public:
    static constexpr float COUNT_DURATION = 0.5f;

    engine::Text* coinsText = nullptr;  // the label of this object

    // The label shows "0".
    void Init();
    void UpdateCoinsDisplay(int previousCoinsAmount, int currentCoinsAmount);
    engine::Routine UpdateCoinsAmount(int previousCoinsAmount, int currentCoinsAmount);

    // The counting sequence shared with CoinsDisplay; `shown` (when given) follows the number on
    // the label at every step, so a count that is cut short can go on from where it stood.
    static engine::Routine Count(engine::Text& label, int from, int to, int* shown);

protected:
    void Awake() override;

private:
    engine::RoutineId counting = 0;
};

}  // namespace economy
