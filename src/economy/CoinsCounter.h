#pragma once
// A number label that counts between two whole numbers in half a second, one step per frame,
// rounding down on the way and ending exactly on the target. Lives on the label's object; the
// count ends with the object. CoinsDisplay counts the balance the same way.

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

    // The counting sequence shared with CoinsDisplay: `from` and `to` are read at every step,
    // `onEnd` runs after the exact target is shown.
    static engine::Routine Count(engine::Text& label, const int& from, const int& to, int* onEnd);

protected:
    void Awake() override;
};

}  // namespace economy
