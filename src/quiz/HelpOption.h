#pragma once

namespace quiz {

// The help options of a quiz level; each value is the option's price in coins.
enum class HelpOption : int {
    TIME_ADDITION = 90,
    FIFTY = 100,
    HEART = 110,
    SKIP = 120,
    VOTE = 150,
    EXPLANATION = 200,
};

constexpr int Price(HelpOption option) {
    return static_cast<int>(option);
}

}  // namespace quiz
