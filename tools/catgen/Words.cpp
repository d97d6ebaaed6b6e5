/*
 * Turns numbers and lists of ready-made strings into pieces of prose; an empty list gives an empty
 * string.
 */
#include "Words.h"

namespace catgen::words {

std::string Number(long long value) {
    return value < 0 ? MINUS + std::to_string(-value) : std::to_string(value);
}

std::string Signed(long long value) {
    // Zero counts as positive here and gives "+0".
    return value < 0 ? MINUS + std::to_string(-value) : "+" + std::to_string(value);
}

std::string List(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? ", " : "") + parts[i];
    return text;
}

namespace {
std::string Join(const std::vector<std::string>& parts, const char* last) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The separator goes before each part but the first, so a, b, c gives "a, b and c" and two
        // parts get only the last word.
        if (i > 0) text += i + 1 == parts.size() ? last : ", ";
        text += parts[i];
    }
    return text;
}
}  // namespace

std::string JoinEn(const std::vector<std::string>& parts) {
    return Join(parts, " and ");
}
std::string JoinFr(const std::vector<std::string>& parts) {
    return Join(parts, " et ");
}

}  // namespace catgen::words
