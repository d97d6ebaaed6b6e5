/*
 * Turns answers into surfaces that can be compared and scores how well a shallow rule would find
 * the right one. OfText and OfPicture fill the same Surface fields from a text or from an SVG, and
 * RightShare gives each answer a score under one rule, using Distance for likeness, and sees
 * whether the right answer is among the best. Higher scores are better for all the rules, so the
 * final comparison is shared.
 */
#include "AnswerSurface.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/SequenceShape.h"

namespace answersurface {
namespace {

constexpr int RASTER_SIDE = 24;  // enough to weigh ink and likeness, small enough to be quick
constexpr std::array<const char*, 7> SHAPE_TAGS = {"<circle",  "<rect",     "<path", "<polygon",
                                                   "<ellipse", "<polyline", "<line"};

// A tag counts when a space follows it, so "<line" does not also count "<linearGradient". A tag
// followed by a line break or ">" is left out too.
std::size_t Count(const std::string& text, const std::string& tag) {
    std::size_t n = 0;
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1))
        n += at + tag.size() < text.size() && text[at + tag.size()] == ' ' ? 1 : 0;
    return n;
}

// Two numbers differ by their values: 12 and 15 are 3 apart. Otherwise each missing entry costs 1
// and shared positions add their differences, so "AB" and "ABD" are 1 apart, "AB" and "AD" 2.
double Distance(const Surface& a, const Surface& b) {
    if (a.numeric && b.numeric) return std::abs(a.look[0] - b.look[0]);
    double d = std::abs(static_cast<double>(a.look.size()) - static_cast<double>(b.look.size()));
    for (std::size_t i = 0; i < std::min(a.look.size(), b.look.size()); ++i)
        d += std::abs(a.look[i] - b.look[i]);
    return d;
}

}  // namespace

Surface OfText(const std::string& text) {
    Surface s;
    const std::optional<long long> value = core::SequenceTermValue(text);
    std::size_t characters = 0;
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so "é", two bytes, is one
    // character. The look below still holds bytes.
    for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    s.amount = value ? static_cast<double>(*value) : static_cast<double>(characters);
    s.ink = static_cast<double>(characters);
    s.numeric = value.has_value();
    if (value)
        s.look = {static_cast<double>(*value)};
    else
        for (char c : text) s.look.push_back(static_cast<unsigned char>(c));
    return s;
}

Surface OfPicture(const std::string& svg) {
    Surface s;
    for (const char* tag : SHAPE_TAGS) s.amount += static_cast<double>(Count(svg, tag));
    s.amount -= 1;  // the card
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* drawn = rw ? IMG_LoadSizedSVG_RW(rw, RASTER_SIDE, RASTER_SIDE) : nullptr;
    // The SVG loader does not close its source, so it is closed here whether or not the drawing
    // worked.
    if (rw) SDL_RWclose(rw);
    SDL_Surface* pixels =
        drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (drawn) SDL_FreeSurface(drawn);
    // A picture that can't be drawn keeps its shape count, but has no ink and an empty look.
    if (!pixels) return s;
    for (int y = 0; y < pixels->h; ++y)
        for (int x = 0; x < pixels->w; ++x) {
            // Rows are stepped by pitch, as a surface may pad them beyond four bytes a pixel.
            const auto* p = static_cast<const std::uint8_t*>(pixels->pixels) +
                            std::ptrdiff_t{y} * pixels->pitch + std::ptrdiff_t{x} * 4;
            const double alpha = p[3] / 255.0;
            // The three weights add up to 1, so white gives 0 and black 1; alpha then scales it,
            // and a clear pixel adds nothing.
            const double dark = 1.0 - (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255.0;
            s.ink += dark * alpha;
            s.look.push_back(dark * alpha);
        }
    SDL_FreeSurface(pixels);
    return s;
}

bool AnswerIsTheOddOne(const std::string& testKey) {
    return testKey == "test_odd_one_out" || testKey == "test_shades";
}

const char* Describe(Rule rule) {
    switch (rule) {
        case Rule::MostShapes:
            return "the answer with the most shapes (or the largest number)";
        case Rule::FewestShapes:
            return "the answer with the fewest shapes (or the smallest number)";
        case Rule::MostInk:
            return "the answer with the most ink";
        case Rule::MostAlike:
            break;
    }
    return "the answer most like the others";
}

double RightShare(Rule rule, const std::vector<Surface>& answers, std::size_t right) {
    std::vector<double> scores;
    for (const Surface& answer : answers) {
        switch (rule) {
            case Rule::MostShapes:
                scores.push_back(answer.amount);
                break;
            case Rule::FewestShapes:
                // Negated, so that the fewest shapes get the highest score.
                scores.push_back(-answer.amount);
                break;
            case Rule::MostInk:
                scores.push_back(answer.ink);
                break;
            case Rule::MostAlike: {
                // The sum includes the answer itself, at distance 0. For 4, 5 and 9 the sums are
                // 6, 5 and 9, so 5 is the most alike.
                double far = 0;
                for (const Surface& other : answers) far += Distance(answer, other);
                scores.push_back(-far);
                break;
            }
        }
    }
    // Needs at least one answer, and right must be an index into them. If the right answer ties
    // with one other for the best score, the share is 1 / 2.
    const double best = *std::max_element(scores.begin(), scores.end());
    auto tied = [&](double v) { return std::abs(v - best) < 1e-9; };
    if (!tied(scores[right])) return 0.0;
    return 1.0 / static_cast<double>(std::count_if(scores.begin(), scores.end(), tied));
}

}  // namespace answersurface
