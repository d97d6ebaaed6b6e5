#pragma once
// The coin balance label: it counts smoothly (0.5 s, whole numbers) from the amount it shows to
// the balance of the save state whenever the code that changed the balance asks it to. Lives on
// the label's object, set up by the layout; the count ends with the object.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Text;
}

namespace economy {

class CoinsDisplay : public engine::Component {
public:
    static constexpr float COUNT_DURATION = 0.5f;

    engine::Text* currentCoinsAmountText = nullptr;  // from the layout
    int previousCoinsAmount = 0;                     // shown when no count runs; the next count's start
    int currentCoinsAmount = 0;                      // the target of the running or last count

    // Counts from the amount shown to the balance of the save state.
    void UpdateCoinsDisplay();

protected:
    void OnEnable() override;

private:
    engine::Routine UpdateCoinsAmount();
    void Show(int amount);
};

}  // namespace economy
