#pragma once
// Stepping through UTF-8 text a character at a time, so a typed-out or cut text never splits an
// accented letter.

#include <cstddef>
#include <string_view>

namespace engine {

// Where the character after the one starting at byte `i` starts (at most the text's size).
inline std::size_t NextCharacter(std::string_view text, std::size_t i) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    return i;
}

}  // namespace engine
