#pragma once
// French sets its apostrophe as the typographic one (’): the typewriter's one in a French text is
// a slip the content checks report.

#include <string>
#include <string_view>

namespace core {

inline bool HasStraightApostrophe(std::string_view text) {
    return text.find('\'') != std::string_view::npos;
}

// "has a straight apostrophe where French sets ’ (in "l'eau")"
inline std::string StraightApostropheFault(std::string_view text) {
    const std::size_t at = text.find('\'');
    const std::size_t from =
        text.rfind(' ', at) == std::string_view::npos ? 0 : text.rfind(' ', at) + 1;
    const std::size_t to = text.find_first_of(" ,.;:!?\"", at);
    return "has a straight apostrophe where French sets \"\u2019\" (in \"" +
           std::string(text.substr(
               from, to == std::string_view::npos ? std::string_view::npos : to - from)) +
           "\")";
}

}  // namespace core
