#pragma once
// The player's coin balance, counting from the amount shown to the new balance in half a second
// whenever its owner asks it to refresh. One per screen that shows the balance, on the balance
// label's object; dies with its screen. The balance itself lives only in the save state.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Text;
}

namespace economy {

class CoinsDisplay : public engine::Component {
public:
    engine::Text* currentCoinsAmountText = nullptr;  // from the layout
    int previousCoinsAmount = 0;  // the number shown; the start of the next count
    int currentCoinsAmount = 0;   // the target of the running or last count
    // Set in the screen: counts to the balance by itself whenever it changes (a menu header that
    // panels with balances of their own pay into).
    bool followsBalance = false;

    // Counts to the balance of the save state.
    void UpdateCoinsDisplay();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine UpdateCoinsAmount();
    engine::RoutineId counting = 0;
};

}  // namespace economy
