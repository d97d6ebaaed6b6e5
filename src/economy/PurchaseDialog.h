#pragma once
// The reward dialog that pops up over the shop to say what was earned: the number of coins, and
// a message typed out one character every 0.1 s once the dialog has arrived. Lives on its own
// panel object (hidden until a reward), beside the shop; dies with its screen.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Text;
}

namespace ui {
class SlidingPan;
class VerticalLayout;
}  // namespace ui

namespace economy {

class CoinsDisplay;

class PurchaseDialog : public engine::Component {
public:
    static constexpr float LETTER_INTERVAL = 0.1f;

    ui::SlidingPan* slidingPan = nullptr;             // of its own object, taken when first active
    engine::Text* purchaseDescriptionText = nullptr;  // from the layout: the typed message
    engine::Text* coinsPurchasedText = nullptr;       // from the layout
    CoinsDisplay* shopCoinsDisplay = nullptr;         // refreshed when the dialog has left
    ui::VerticalLayout* contentLayout = nullptr;      // the dialog's rows
    std::string purchaseDescription;                  // the whole message being typed

    void ShowPurchaseDialog(int coins, std::string description);
    void OnOKBtnclick();
    void OnLerpEnd(bool center);

protected:
    void Start() override;

private:
    engine::Routine TypeDescription();

    engine::RoutineId typing = 0;
};

}  // namespace economy
