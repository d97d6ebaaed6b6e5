/*
 * Shows a reward in step with the panel's slide: a request fills in the amount and opens the
 * panel, and the slide's end event drives the rest. Arrival at the centre starts a routine that
 * types the stored text; departure stops it and refreshes the shop's balance.
 */
#include "economy/PurchaseDialog.h"

#include <string_view>

#include "economy/CoinsDisplay.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "ui/SlidingPan.h"
#include "ui/VerticalLayout.h"

namespace economy {

void PurchaseDialog::Start() {
    slidingPan = gameObject().GetComponent<ui::SlidingPan>();
    if (slidingPan) slidingPan->OnLerpEnd.Subscribe([this](bool center) { OnLerpEnd(center); });
    gameObject().SetActive(false);
}

void PurchaseDialog::ShowPurchaseDialog(int coins, std::string description) {
    if (contentLayout) contentLayout->AllignVertically();
    if (slidingPan) slidingPan->OpenPan();
    purchaseDescription = std::move(description);
    if (purchaseDescriptionText) {
        purchaseDescriptionText->Set("");
        // Typed a character at a time: room for the whole message up front.
        purchaseDescriptionText->text.reserve(purchaseDescription.size());
    }
    if (coinsPurchasedText) coinsPurchasedText->SetNumber(coins);
}

void PurchaseDialog::OnOKBtnclick() {
    if (slidingPan) slidingPan->ClosePan();
}

void PurchaseDialog::OnLerpEnd(bool center) {
    if (center) {
        typing = StartRoutine(TypeDescription());
        return;
    }
    // The dialog may be closed before the last letter, which would leave the routine typing on.
    StopRoutine(typing);
    if (shopCoinsDisplay) shopCoinsDisplay->UpdateCoinsDisplay();
}

engine::Routine PurchaseDialog::TypeDescription() {
    // NextCharacter moves i just past one character, so no prefix cuts a UTF-8 sequence: "é!"
    // shows 2 bytes, then 3.
    for (std::size_t i = 0; i < purchaseDescription.size();) {
        i = engine::NextCharacter(purchaseDescription, i);
        if (purchaseDescriptionText)
            purchaseDescriptionText->Set(std::string_view(purchaseDescription).substr(0, i));
        co_await engine::Wait(LETTER_INTERVAL);
    }
}

}  // namespace economy
