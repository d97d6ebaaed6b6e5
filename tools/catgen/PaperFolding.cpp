#include "PaperFolding.h"

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "Icons.h"
#include "Theme.h"

namespace catgen {
namespace {

// The sheet is a grid of 4 × 4 places for a hole, 30 units each.
constexpr int SIDE = 4;
// The sheet runs from 4 to 4 + 30 × 4 = 124 on both axes.
constexpr double LEFT = 4, PLACE = 30;
// 28 units across: 40 canvas units in the answer cells of the smallest screen.
constexpr double HOLE_RADIUS = 14;
const Rgb PAPER = Rgb::Hex(0xFFF1C1);
const Rgb PAPER_EDGE = Rgb::Hex(0xC9A227);

using Place = std::pair<int, int>;  // column, row from the top left
using Holes = std::set<Place>;
using Mirror = std::function<Place(Place)>;

// Named after the fold line: Diagonal runs from the top left to the bottom right, AntiDiagonal
// from the top right to the bottom left.
enum class Fold { Vertical, Horizontal, Diagonal, AntiDiagonal };

// Applying the same mirror twice gives the place back, so it serves for unfolding too. Place (0,
// 1) goes to (3, 1), (0, 2), (1, 0) and (2, 3) for the four folds in order.
Place MirrorIn(Fold fold, Place p) {
    switch (fold) {
        case Fold::Vertical:
            return {SIDE - 1 - p.first, p.second};
        case Fold::Horizontal:
            return {p.first, SIDE - 1 - p.second};
        case Fold::Diagonal:
            return {p.second, p.first};
        default:
            return {SIDE - 1 - p.second, SIDE - 1 - p.first};
    }
}

// The half a fold keeps (the other half is laid on it): for the straight folds the left or top
// half, or the other; for the diagonals the part above the line, or below.
bool Kept(Fold fold, bool first, Place p) {
    const auto [c, r] = p;
    switch (fold) {
        case Fold::Vertical:
            return first == (c < SIDE / 2);
        case Fold::Horizontal:
            return first == (r < SIDE / 2);
        case Fold::Diagonal:
            // Places on the fold line belong to neither half: a hole there would be mirrored onto
            // itself, or be cut by the fold.
            return c != r && first == (c > r);
        default:
            return c + r != SIDE - 1 && first == (c + r < SIDE - 1);
    }
}

// The holes with a copy of each made by `copy`: unfolding copies them mirrored in the fold line.
Holes Copied(const Holes& holes, const Mirror& copy) {
    Holes out = holes;
    for (const Place& p : holes) out.insert(copy(p));
    return out;
}

Holes Unfold(const Holes& holes, Fold fold) {
    return Copied(holes, [fold](Place p) { return MirrorIn(fold, p); });
}

// A player's slip for one fold: the holes copied mirrored in another line, copied unmirrored
// (moved across by half the sheet) or turned round the centre.
std::vector<Mirror> SlipsFor(Fold fold) {
    std::vector<Mirror> slips;
    for (Fold other : {Fold::Vertical, Fold::Horizontal, Fold::Diagonal, Fold::AntiDiagonal})
        if (other != fold) slips.push_back([other](Place p) { return MirrorIn(other, p); });
    if (fold == Fold::Vertical)
        slips.push_back([](Place p) { return Place{(p.first + SIDE / 2) % SIDE, p.second}; });
    if (fold == Fold::Horizontal)
        slips.push_back([](Place p) { return Place{p.first, (p.second + SIDE / 2) % SIDE}; });
    slips.push_back([](Place p) { return Place{SIDE - 1 - p.first, SIDE - 1 - p.second}; });
    return slips;
}

// The half step leads to the middle of the place: (0, 0) is drawn at 19, 19 and (3, 3) at 109,
// 109.
Pt Centre(Place p) {
    return {LEFT + PLACE * (p.first + 0.5), LEFT + PLACE * (p.second + 0.5)};
}

void DrawHoles(Svg& svg, const Holes& holes) {
    for (const Place& p : holes) svg.Circle(Centre(p), HOLE_RADIUS, ink::DARK);
}

Svg Sheet(const Holes& holes) {
    Svg svg = Svg::Card();
    svg.Rect(LEFT, LEFT, PLACE * SIDE, PLACE * SIDE, 4, PAPER, {PAPER_EDGE, 2});
    DrawHoles(svg, holes);
    return svg;
}

// The folded sheet: the whole sheet dashed, the part left after folding in paper, the fold
// lines dashed in ink, and the holes punched through it.
Svg Folded(const std::vector<std::pair<Fold, bool>>& folds, const Holes& holes) {
    Svg svg = Svg::Card();
    const double lo = LEFT, hi = LEFT + PLACE * SIDE, mid = (lo + hi) / 2;
    const Stroke soft{ink::SOFT, 3};
    svg.Line({lo, lo}, {hi, lo}, soft, true).Line({hi, lo}, {hi, hi}, soft, true);
    svg.Line({hi, hi}, {lo, hi}, soft, true).Line({lo, hi}, {lo, lo}, soft, true);
    // The part kept: the polygon of the sheet cut by each fold.
    std::vector<Pt> kept{{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}};
    for (const auto& step : folds) {
        // Named copies: Clang 14 cannot capture structured bindings in a lambda.
        const Fold fold = step.first;
        const bool first = step.second;
        std::vector<Pt> cut;
        auto inside = [&](Pt q) {
            const double eps = 1e-9;
            switch (fold) {
                case Fold::Vertical:
                    return first ? q.x <= mid + eps : q.x >= mid - eps;
                case Fold::Horizontal:
                    return first ? q.y <= mid + eps : q.y >= mid - eps;
                case Fold::Diagonal:
                    return first ? q.x >= q.y - eps : q.x <= q.y + eps;
                default:
                    return first ? q.x + q.y <= lo + hi + eps : q.x + q.y >= lo + hi - eps;
            }
        };
        auto crossing = [&](Pt a, Pt b) {
            double t = 0.5;
            switch (fold) {
                case Fold::Vertical:
                    t = (mid - a.x) / (b.x - a.x);
                    break;
                case Fold::Horizontal:
                    t = (mid - a.y) / (b.y - a.y);
                    break;
                case Fold::Diagonal:
                    t = (a.y - a.x) / ((b.x - a.x) - (b.y - a.y));
                    break;
                default:
                    t = (lo + hi - a.x - a.y) / ((b.x - a.x) + (b.y - a.y));
                    break;
            }
            return Pt{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        };
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const Pt a = kept[i], b = kept[(i + 1) % kept.size()];
            if (inside(a)) cut.push_back(a);
            if (inside(a) != inside(b)) cut.push_back(crossing(a, b));
        }
        kept = cut;
    }
    svg.Polygon(kept, PAPER, {PAPER_EDGE, 2});
    const Stroke fold{ink::DARK, 3};
    for (const auto& [f, first] : folds) {
        if (f == Fold::Vertical) svg.Line({mid, lo}, {mid, hi}, fold, true);
        if (f == Fold::Horizontal) svg.Line({lo, mid}, {hi, mid}, fold, true);
        if (f == Fold::Diagonal) svg.Line({lo, lo}, {hi, hi}, fold, true);
        if (f == Fold::AntiDiagonal) svg.Line({hi, lo}, {lo, hi}, fold, true);
    }
    DrawHoles(svg, holes);
    return svg;
}

struct LevelPlan {
    int folds;
    bool diagonal;
    int holes;
};

// One row per level. The holes must fit the places left: 8 after one straight fold, 6 after one
// diagonal, 4 after two straight ones and 2 after both diagonals, so the last row punches every
// free place.
const LevelPlan PLANS[] = {
    {1, false, 1}, {1, false, 2}, {1, true, 1},  {1, true, 2}, {1, false, 3},
    {1, true, 3},  {2, false, 1}, {2, false, 2}, {2, true, 1}, {2, true, 2},
};

}  // namespace

TestStyle PaperFolding::Style() const {
    return {"test_paper_folding", Rgb::Hex(0xA35A00),    208, 3,
            theme::Attention(),   icons::PaperFolding(), 300};
}

std::optional<Puzzle> PaperFolding::Draw(int level, Rng& rng) const {
    const LevelPlan& plan = PLANS[std::min(level, 9)];
    // Two folds cross: a straight fold and the other straight one, or the two diagonals.
    std::vector<std::pair<Fold, bool>> folds;
    const bool straightFirst = rng.Chance(0.5);
    const Fold first = plan.diagonal ? (straightFirst ? Fold::Diagonal : Fold::AntiDiagonal)
                                     : (straightFirst ? Fold::Vertical : Fold::Horizontal);
    folds.push_back({first, rng.Chance(0.5)});
    if (plan.folds == 2)
        folds.push_back({plan.diagonal ? (straightFirst ? Fold::AntiDiagonal : Fold::Diagonal)
                                       : (straightFirst ? Fold::Horizontal : Fold::Vertical),
                         rng.Chance(0.5)});

    std::vector<Place> free;
    for (int c = 0; c < SIDE; ++c)
        for (int r = 0; r < SIDE; ++r)
            if (std::all_of(folds.begin(), folds.end(), [&](const auto& f) {
                    return Kept(f.first, f.second, {c, r});
                }))
                free.push_back({c, r});
    if (static_cast<int>(free.size()) < plan.holes) return std::nullopt;
    rng.Shuffle(free);
    const Holes punched(free.begin(), free.begin() + plan.holes);

    // Unfolding undoes the last fold first. A wrong sheet slips on one fold or both. It shows as
    // many holes as the right one, so that counting holes tells nothing; only where the punched
    // holes are too symmetric for that does one show more, or else fewer.
    Holes open = punched;
    for (auto it = folds.rbegin(); it != folds.rend(); ++it) open = Unfold(open, it->first);
    auto mirror = [](Fold fold) -> Mirror { return [fold](Place p) { return MirrorIn(fold, p); }; };
    std::vector<Holes> alike, more, fewer;
    auto consider = [&](const Holes& h) {
        std::vector<Holes>& into = h.size() == open.size()  ? alike
                                   : h.size() > open.size() ? more
                                                            : fewer;
        if (h != open && std::find(into.begin(), into.end(), h) == into.end()) into.push_back(h);
    };
    if (folds.size() == 1) {
        for (const Mirror& slip : SlipsFor(folds[0].first)) {
            consider(Copied(punched, slip));
            consider(Copied(Copied(punched, slip), mirror(folds[0].first)));  // unfolded twice
        }
    } else {
        std::vector<Mirror> seconds = SlipsFor(folds[1].first), firsts = SlipsFor(folds[0].first);
        seconds.push_back(mirror(folds[1].first));
        firsts.push_back(mirror(folds[0].first));
        for (const Mirror& second : seconds)
            for (const Mirror& first : firsts) consider(Copied(Copied(punched, second), first));
    }
    std::vector<Holes> wrong;
    for (std::vector<Holes>* kind : {&alike, &more, &fewer}) {
        rng.Shuffle(*kind);
        wrong.insert(wrong.end(), kind->begin(), kind->end());
    }
    if (wrong.size() < 2) return std::nullopt;
    wrong.resize(2);
    rng.Shuffle(wrong);

    Puzzle puzzle;
    puzzle.items.push_back(Cell::Image(Folded(folds, punched)));
    puzzle.answer = Cell::Image(Sheet(open));
    for (std::size_t i = 0; i < 2; ++i) puzzle.wrong.push_back(Cell::Image(Sheet(wrong[i])));
    return puzzle;
}

}  // namespace catgen
