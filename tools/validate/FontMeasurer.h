#pragma once
// The game's font, opened once per pixel size asked for, measuring texts as the game sets them;
// owned by one check and closed with it.

#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace validate {

class FontMeasurer {
public:
    explicit FontMeasurer(std::string path);
    FontMeasurer(const FontMeasurer&) = delete;
    FontMeasurer& operator=(const FontMeasurer&) = delete;
    ~FontMeasurer();

    // Width and height of `text` at `size`, or nothing when the font cannot be opened.
    std::optional<std::pair<int, int>> Measure(const std::string& text, int size);
    // The distance from one line to the next at `size`; 0 when the font cannot be opened.
    int LineSkip(int size);
    // How many lines `text` takes wrapped at spaces within `width` pixels, as the game wraps a
    // label; nothing when the font cannot be opened.
    std::optional<int> WrappedLines(const std::string& text, int size, int width);

private:
    TTF_Font* Font(int size);

    std::string fontPath;
    bool started = false;
    std::map<int, TTF_Font*> fonts;
};

}  // namespace validate
