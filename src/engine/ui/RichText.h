#pragma once
// Splits a label's text on colour tags into runs: <color=#RRGGBB>…</color> and
// <color="#RRGGBB">…</color> (also #RRGGBBAA), nested or not. A tag that is malformed or has no
// partner stays in the text as it was written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace engine {

struct RichTextRun {
    std::string text;
    std::optional<Color> color;  // nothing: the label's own colour

    bool operator==(const RichTextRun&) const = default;
};

// Runs in order, neighbours of the same colour merged; none for an empty text.
std::vector<RichTextRun> ParseRichText(std::string_view text);

}  // namespace engine
