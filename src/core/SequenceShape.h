#pragma once
// What makes two sequences one question to a player: the same steps (or the same ratio) from
// another start are the same sequence shifted. Shared by the content generator and the content
// validator, so that both count the same repeats.

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace core {

// The value of a sequence's term: a whole number (with "-" or "−" for minus) or a letter A to Z.
inline std::optional<long long> SequenceTermValue(const std::string& text) {
    if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z') return text[0] - 'A';
    static const std::string MINUS = "\u2212";
    const bool negative = text.starts_with('-') || text.starts_with(MINUS);
    const std::string digits = text.substr(text.starts_with(MINUS) ? MINUS.size()
                                           : negative              ? 1
                                                                   : 0);
    if (digits.empty() || digits.size() > 15 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const long long value = std::stoll(digits);
    return negative ? -value : value;
}

// The keys of a sequence's shape: its steps and, for a sequence multiplied by one ratio all
// along, that ratio; nothing when the texts are not three or more numbers or letters.
inline std::vector<std::string> SequenceShapes(const std::vector<std::string>& terms) {
    std::vector<long long> values;
    bool letters = false;
    for (const std::string& term : terms) {
        const std::optional<long long> value = SequenceTermValue(term);
        if (!value) return {};
        values.push_back(*value);
        letters = term.size() == 1 && term[0] >= 'A' && term[0] <= 'Z';
    }
    if (values.size() < 3) return {};
    std::string steps = letters ? "letter steps:" : "steps:";
    for (std::size_t i = 1; i < values.size(); ++i)
        steps += std::to_string(values[i] - values[i - 1]) + ',';
    // One ratio over, under (in lowest terms) from each term to the next.
    auto ratio = [&](std::size_t i) {
        const long long a = values[i - 1], b = values[i];
        const long long divisor = std::gcd(std::llabs(a), std::llabs(b));
        return std::pair{(a < 0 ? -b : b) / divisor, std::llabs(a) / divisor};
    };
    const bool zero = std::find(values.begin(), values.end(), 0) != values.end();
    if (letters || zero) return {steps};
    for (std::size_t i = 2; i < values.size(); ++i)
        if (ratio(i) != ratio(1)) return {steps};
    if (ratio(1).first == ratio(1).second) return {steps};
    return {steps,
            "ratio:" + std::to_string(ratio(1).first) + '/' + std::to_string(ratio(1).second)};
}

}  // namespace core
