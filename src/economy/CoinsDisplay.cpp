#include "economy/CoinsDisplay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/DataController.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace economy {
namespace {
int Balance() {
    const core::DataController* data = core::DataController::Instance();
    return data ? data->gameData.coins : 0;
}
}  // namespace

// Every activation, not only the first: a label inside a panel that was hidden while coins were
// spent would otherwise reopen on an old balance.
void CoinsDisplay::OnEnable() {
    previousCoinsAmount = Balance();
    currentCoinsAmount = previousCoinsAmount;
    Show(previousCoinsAmount);
}

void CoinsDisplay::UpdateCoinsDisplay() {
    currentCoinsAmount = Balance();
    StartRoutine(UpdateCoinsAmount());
}

engine::Routine CoinsDisplay::UpdateCoinsAmount() {
    float elapsed = 0.0f;
    do {
        const float from = static_cast<float>(previousCoinsAmount);
        const float to = static_cast<float>(currentCoinsAmount);
        Show(static_cast<int>(std::floor(from + (to - from) * std::min(1.0f, 2.0f * elapsed))));
        elapsed += engine::Time::deltaTime;
        co_await engine::EndOfFrame();
    } while (elapsed < COUNT_DURATION);
    previousCoinsAmount = currentCoinsAmount;
    Show(currentCoinsAmount);
}

void CoinsDisplay::Show(int amount) {
    if (!currentCoinsAmountText) return;
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, amount);
    const std::string_view shown(digits, static_cast<std::size_t>(result.ptr - digits));
    if (currentCoinsAmountText->text != shown) currentCoinsAmountText->text.assign(shown);
}

}  // namespace economy
