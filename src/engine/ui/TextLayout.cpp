/*
 * Turns a label's text into positioned spans, each of one colour on one line, and a width per
 * line. LayOutText clears the output, gets the font and feeds the colour runs to a LineBuilder,
 * which cuts them into words and places these in order. The line being built is the tail of the
 * span list from lineStart on. BreakLine closes it, and Finish must come last so the final line is
 * counted.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/font/FontLibrary.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {
// SDL_ttf wants terminated strings; one buffer serves every measurement.
float Measure(TTF_Font* font, std::string_view first, std::string_view second = {}) {
    // Static, so its capacity is reused between calls; only one thread at a time may measure.
    static std::string buffer;
    if (!font || (first.empty() && second.empty())) return 0.0f;
    buffer.assign(first);
    buffer.append(second);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, buffer.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
}

std::string_view WithoutLeadingSpaces(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : s.substr(first);
}

// Fills a layout line by line; words are placed whole when they fit.
class LineBuilder {
public:
    LineBuilder(TTF_Font* f, float width, TextLayout& layout)
        : font(f), wrapWidth(width), out(layout) {}

    void AddRun(std::string_view text, const std::optional<Color>& color) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                BreakLine();
                ++i;
                continue;
            }
            // A piece is a word with the spaces before it: "one two" gives "one" and " two". The
            // spaces can then be dropped if the word wraps.
            std::size_t j = i;
            while (j < text.size() && text[j] == ' ') ++j;
            while (j < text.size() && text[j] != ' ' && text[j] != '\n') ++j;
            Place(text.substr(i, j - i), color);
            i = j;
        }
    }

    void Finish() { BreakLine(); }

private:
    TextSpan* LastSpanOnLine() {
        return out.spans.size() > lineStart ? &out.spans.back() : nullptr;
    }

    // The width of the current line once piece is appended to it.
    float WidthWith(std::string_view piece, const std::optional<Color>& color) {
        TextSpan* last = LastSpanOnLine();
        // Text joining a span of its own colour is measured together with it, since kerning can
        // make the joined width differ from the sum of the parts.
        if (last && last->color == color) return committed + Measure(font, last->text, piece);
        return committed + (last ? last->width : 0.0f) + Measure(font, piece);
    }

    void Append(std::string_view piece, const std::optional<Color>& color) {
        TextSpan* last = LastSpanOnLine();
        if (!last || last->color != color) {
            if (last) committed += last->width;
            out.spans.push_back({std::string{}, color, line});
            // Fetched again because push_back may have moved the spans.
            last = &out.spans.back();
        }
        last->text += piece;
        last->width = Measure(font, last->text);
        if (piece.find_first_not_of(' ') != std::string_view::npos) lineHasWords = true;
    }

    void Place(std::string_view piece, const std::optional<Color>& color) {
        if (wrapWidth <= 0.0f || WidthWith(piece, color) <= wrapWidth) {
            Append(piece, color);
            return;
        }
        // A line holding only spaces is not broken here, as that would leave an empty line above
        // the word.
        if (lineHasWords) {
            BreakLine();
            piece = WithoutLeadingSpaces(piece);
            if (piece.empty()) return;
            if (WidthWith(piece, color) <= wrapWidth) {
                Append(piece, color);
                return;
            }
        }
        // A word wider than the whole line: cut it where it overflows, or after its last '/'
        // before that, so an address breaks between its parts.
        while (!piece.empty()) {
            // At least one character is taken, even one wider than the line, or the loop would
            // never end.
            std::size_t cut = NextCharacter(piece, 0);
            for (std::size_t next = NextCharacter(piece, cut); cut < piece.size();
                 next = NextCharacter(piece, next)) {
                if (WidthWith(piece.substr(0, std::min(next, piece.size())), color) > wrapWidth)
                    break;
                cut = std::min(next, piece.size());
            }
            // With room for five equally wide characters, "ab/cdef" is first cut to "ab/cd", then
            // back to "ab/", and "cdef" starts the next line. A remainder that fits whole is not
            // cut at its slash.
            if (cut < piece.size())
                if (const std::size_t slash = piece.substr(0, cut).rfind('/');
                    slash != std::string_view::npos)
                    cut = slash + 1;
            Append(piece.substr(0, cut), color);
            piece = piece.substr(cut);
            if (!piece.empty()) BreakLine();
        }
    }

    void BreakLine() {
        // Spaces at the end of the last span must not count in the line's width; a span of nothing
        // else is dropped.
        if (TextSpan* last = LastSpanOnLine()) {
            const std::size_t end = last->text.find_last_not_of(' ');
            if (end == std::string::npos) {
                out.spans.pop_back();
            } else if (end + 1 < last->text.size()) {
                last->text.resize(end + 1);
                last->width = Measure(font, last->text);
            }
        }
        float x = 0.0f;
        for (std::size_t i = lineStart; i < out.spans.size(); ++i) {
            out.spans[i].x = x;
            x += out.spans[i].width;
        }
        // Recorded even for a line without spans, so "a\n\nb" gives three lines and the blank one
        // keeps its height.
        out.lineWidths.push_back(x);
        lineStart = out.spans.size();
        committed = 0.0f;
        lineHasWords = false;
        ++line;
    }

    TTF_Font* font;
    float wrapWidth;
    TextLayout& out;
    std::size_t lineStart = 0;
    float committed = 0.0f;  // width of the line's spans before its last one
    bool lineHasWords = false;
    std::size_t line = 0;
};
}  // namespace

float TextLayout::Width() const {
    // max_element returns the end iterator for an empty range, which must not be dereferenced.
    return lineWidths.empty() ? 0.0f : *std::max_element(lineWidths.begin(), lineWidths.end());
}

void LayOutText(std::string_view text, bool richText, FontFace face, float wrapWidth,
                TextLayout& out) {
    out.spans.clear();
    out.lineWidths.clear();
    face.pixelSize = std::max(face.pixelSize, 1);
    TTF_Font* font = FontLibrary::Shared().Get(face);
    out.lineHeight = font ? static_cast<float>(TTF_FontLineSkip(font)) : 0.0f;
    // Empty text yields no lines, so Height() is 0 although lineHeight is set.
    if (text.empty() || !font) return;
    LineBuilder builder(font, wrapWidth, out);
    if (richText) {
        for (const RichTextRun& run : ParseRichText(text)) builder.AddRun(run.text, run.color);
    } else {
        builder.AddRun(text, std::nullopt);
    }
    builder.Finish();
}

float MeasureTextWidth(std::string_view utf8, FontFace face) {
    face.pixelSize = std::max(face.pixelSize, 1);
    return Measure(FontLibrary::Shared().Get(face), utf8);
}

}  // namespace engine
