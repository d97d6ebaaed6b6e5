#pragma once
// French texts leave the generators with the typographic apostrophe (’), as French sets it; the
// generators' own sources write the plain one for ease.

#include <string>

namespace contentkit {

inline std::string FrenchTypeset(std::string text) {
    static const std::string APOSTROPHE = "\u2019";
    for (std::size_t at = text.find('\''); at != std::string::npos; at = text.find('\'', at)) {
        text.replace(at, 1, APOSTROPHE);
        at += APOSTROPHE.size();
    }
    return text;
}

}  // namespace contentkit
