#pragma once
// A sheet rising from the bottom of the screen over a dimmed backdrop: a title, a few lines and
// a confirm and a cancel button. It answers once, then goes away. The offline social network's
// log-in and share screens; lives on the service overlay.

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Color.h"

namespace engine {

struct SheetLine {
    std::string name;  // of the label object
    std::string text;
    float fontSize;
    float height;
    Color color;
    bool bold = false;
    float minFontSize = 0.0f;  // above 0: a text too long for its lines shrinks down to this
};

struct ConfirmSheet {
    std::string name;  // of the panel under the overlay root
    std::string title;
    std::vector<SheetLine> lines;
    std::string confirmLabel;
    std::string cancelLabel;

    // onAnswer(true) after the confirm button, onAnswer(false) after the cancel button.
    void Show(std::function<void(bool confirmed)> onAnswer) const;
};

}  // namespace engine
