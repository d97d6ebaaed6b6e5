#include "economy/CoinsDisplay.h"

#include "core/DataController.h"
#include "economy/CoinsCounter.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace economy {
void CoinsDisplay::Start() {
    previousCoinsAmount = core::DataController::CoinBalance();
    currentCoinsAmount = previousCoinsAmount;
    if (currentCoinsAmountText) {
        currentCoinsAmountText->SetNumber(previousCoinsAmount);
    } else {
        engine::Log::Error("Balance ", gameObject().Path(), " has no label");
    }
}

void CoinsDisplay::Update() {
    if (followsBalance && core::DataController::CoinBalance() != currentCoinsAmount)
        UpdateCoinsDisplay();
}

void CoinsDisplay::UpdateCoinsDisplay() {
    currentCoinsAmount = core::DataController::CoinBalance();
    if (!currentCoinsAmountText) return;
    StopRoutine(counting);  // a second refresh goes on from the number shown
    counting = StartRoutine(UpdateCoinsAmount());
}

engine::Routine CoinsDisplay::UpdateCoinsAmount() {
    co_await CoinsCounter::Count(*currentCoinsAmountText, previousCoinsAmount, currentCoinsAmount,
                                 &previousCoinsAmount);
}

}  // namespace economy
