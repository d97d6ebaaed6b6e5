/*
 * Measures text through SDL_ttf, which the constructor starts and the destructor shuts down. Font
 * opens a size on first use and keeps it, so the measuring methods can be called in any order.
 * WrappedLines fills each line with as many words as fit, asking Measure about every longer line.
 */
#include "FontMeasurer.h"

namespace validate {

FontMeasurer::FontMeasurer(std::string path) : fontPath(std::move(path)) {
    started = TTF_Init() == 0;
}

FontMeasurer::~FontMeasurer() {
    // Fonts must be closed before TTF_Quit, which ends the library they belong to.
    for (auto& [size, font] : fonts)
        if (font) TTF_CloseFont(font);
    if (started) TTF_Quit();
}

TTF_Font* FontMeasurer::Font(int size) {
    TTF_Font*& font = fonts[size];
    if (!font && started) font = TTF_OpenFont(fontPath.c_str(), size);
    return font;
}

std::optional<std::pair<int, int>> FontMeasurer::Measure(const std::string& text, int size) {
    TTF_Font* font = Font(size);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return std::nullopt;
    return std::pair{w, h};
}

int FontMeasurer::LineSkip(int size) {
    TTF_Font* font = Font(size);
    return font ? TTF_FontLineSkip(font) : 0;
}

std::optional<int> FontMeasurer::WrappedLines(const std::string& text, int size, int width) {
    int lines = 1;
    std::string line;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        const std::string longer = line.empty() ? word : line + " " + word;
        const std::optional<std::pair<int, int>> extent = Measure(longer, size);
        if (!extent) return std::nullopt;
        // A word too wide for an empty line stays on it, so it counts as one line and does not
        // leave a blank one before it.
        if (extent->first > width && !line.empty()) {
            ++lines;
            line = word;
        } else {
            line = longer;
        }
        if (end < text.size() && text[end] == '\n') {
            ++lines;
            line.clear();
        }
        start = end + 1;
    }
    return lines;
}

}  // namespace validate
