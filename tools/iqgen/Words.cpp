/*
 * Turns the rules of a question and its answer tile into an explanation, building the English and
 * French side by side. ExplainMatrix and ExplainSeries both gather the progressions into one
 * opening sentence with AppendSteps, add sentences for the other rules they word, and end with
 * Conclusion, which states the answer. Single values are named by ValueWord, or by Holding where
 * the sentence needs an article and a noun. No state is kept between calls. The word tables are
 * indexed without a bounds check, so a value must lie within its attribute's table.
 */
#include "Words.h"

#include <algorithm>

namespace iqgen {
namespace {

struct Name {
    const char* en;
    const char* fr;      // with its article
    // Agrees with `fr` in gender and number, because ExplainMatrix puts it after "reste": "la
    // taille reste la même", "les traits restent" being avoided by the fixed singular verb.
    const char* frSame;  // "le même", "la même", "les mêmes"
};

Name AttrName(Attr attr) {
    switch (attr) {
        case Attr::Shape:
            return {"the kind of shape", "le type de forme", "le même"};
        case Attr::Count:
            return {"the number of shapes", "le nombre de formes", "le même"};
        case Attr::Size:
            return {"the size", "la taille", "la même"};
        case Attr::Shade:
            return {"the shading", "le remplissage", "le même"};
        case Attr::Turn:
            return {"the arrow's direction", "la direction de la flèche", "la même"};
        case Attr::Place:
            return {"the corner", "le coin", "le même"};
        case Attr::Lines:
            return {"the lines", "les traits", "les mêmes"};
    }
    return {"", "", ""};
}

// Changes only a first letter from a to z, by the ASCII distance of 32. Empty text and text that
// opens with an accented letter, which is several bytes in UTF-8, come back as they were.
std::string Capital(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 32);
    return text;
}

// Reads `step` as clockwise eighths of a turn, from 0 to 7, and names the shorter way round: 3
// gives 135° clockwise, while 7 gives 8 - 7 = 1 eighth, so 45° anticlockwise. A half turn, 4, is
// the same both ways and is called clockwise.
Texts Turning(int step, const char* subjectEn, const char* subjectFr) {
    const int eighths = step > 4 ? 8 - step : step;
    const std::string degrees = std::to_string(45 * eighths) + "°";
    const bool clockwise = step <= 4;
    return {std::string(subjectEn) + " turns " + degrees +
                (clockwise ? " clockwise" : " anticlockwise"),
            std::string(subjectFr) + " tourne de " + degrees +
                (clockwise ? " dans le sens horaire" : " dans le sens antihoraire")};
}

// How the attribute changes by `step` from one picture to the next, without a subject for
// counts, sizes and shades.
Texts StepChange(Attr attr, int step) {
    switch (attr) {
        // Count, Size and Shade look only at the sign of `step`, while the sentences speak of a
        // single unit, so they are true for steps of 1 and -1.
        case Attr::Count:
            return step > 0 ? Texts{"the number of shapes grows by one",
                                    "le nombre de formes augmente d'une unité"}
                            : Texts{"the number of shapes falls by one",
                                    "le nombre de formes diminue d'une unité"};
        case Attr::Size:
            return step > 0
                       ? Texts{"the shape gets one size larger", "la forme grandit d'un cran"}
                       : Texts{"the shape gets one size smaller", "la forme rapetisse d'un cran"};
        case Attr::Shade:
            return step > 0 ? Texts{"the shading darkens one step (white, grey, black)",
                                    "le remplissage fonce d'un cran (blanc, gris, noir)"}
                            : Texts{"the shading lightens one step (black, grey, white)",
                                    "le remplissage s'éclaircit d'un cran (noir, gris, blanc)"};
        case Attr::Turn:
            return Turning(step, "the arrow", "la flèche");
        // Corners are numbered clockwise and wrap around, so the test is for exactly 1: with four
        // corners, a step of 3 ends in the same place as -1 and must read as anticlockwise too.
        case Attr::Place:
            return step == 1 ? Texts{"the shape moves one corner clockwise",
                                     "la forme avance d'un coin dans le sens horaire"}
                             : Texts{"the shape moves one corner anticlockwise",
                                     "la forme avance d'un coin dans le sens antihoraire"};
        // Shape and Lines have no wording for a step. AppendSteps would join the empty text into
        // its sentence and leave a gap, so a progression must be on one of the attributes above.
        default:
            return {"", ""};
    }
}

// Keeps the order and any repeats of `values`, since a cycle is explained by the order in which
// its values appear.
std::vector<std::string> Words(Attr attr, const std::vector<int>& values, bool english) {
    std::vector<std::string> words;
    for (int v : values) {
        const Texts w = ValueWord(attr, v);
        words.push_back(english ? w.en : w.fr);
    }
    return words;
}

}  // namespace

namespace {
// "a, b, c"
std::string List(const std::vector<std::string>& parts) {
    // Has no "and" before the last part, because ExplainSeries continues the list with ", and so
    // on".
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}
}  // namespace

// The first part is tested before the last, so a lone part, which is both, comes back without
// "and". Two parts give "a and b", and an empty list gives empty text.
std::string JoinEn(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}

// Follows the same steps as JoinEn, with "et" before the last part.
std::string JoinFr(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " et " : ", ") + parts[i];
    return text;
}

// "le cercle", "la croix", "l'étoile"
std::string FrDefinite(Shape shape) {
    const ShapeInfo& info = Info(shape);
    const std::string word = info.fr;
    // The accented "é" takes two bytes in UTF-8, so it is matched as a prefix; the search on
    // `word[0]` can only find plain letters. An "h" is elided like a vowel.
    const bool elided =
        word.rfind("é", 0) == 0 || std::string("aeiouh").find(word[0]) != std::string::npos;
    // Elision comes before gender: "étoile" gives "l'étoile" whatever `frFeminine` says.
    return (elided ? "l'" : info.frFeminine ? "la " : "le ") + word;
}

std::string FrOfDefinite(Shape shape) {
    // French contracts "de le" into "du", so "le cercle" loses its first three characters and
    // becomes "du cercle". "la croix" and "l'étoile" keep their article after "de".
    const std::string definite = FrDefinite(shape);
    return definite.rfind("le ", 0) == 0 ? "du " + definite.substr(3) : "de " + definite;
}

// `v` is used directly as an index: 0 to 2 for Size and Shade, 0 to 7 for Turn, 0 to 3 for Place.
// A new tile has Place -1, which has no word and must not be passed here.
Texts ValueWord(Attr attr, int v) {
    static const char* const SHADES_EN[] = {"white", "grey", "black"};
    // Masculine, to agree with "le remplissage" and to fit "du blanc au noir" in Change. Holding
    // keeps feminine forms of its own for "une forme".
    static const char* const SHADES_FR[] = {"blanc", "gris", "noir"};
    static const char* const SIZES_EN[] = {"small", "medium", "large"};
    static const char* const SIZES_FR[] = {"petite", "moyenne", "grande"};
    // Runs clockwise from up in steps of 45°, the same numbering that lets Turning read a positive
    // difference as clockwise.
    static const char* const DIRECTIONS_EN[] = {"up",   "up-right",  "right", "down-right",
                                                "down", "down-left", "left",  "up-left"};
    static const char* const DIRECTIONS_FR[] = {"haut", "haut-droite", "droite", "bas-droite",
                                                "bas",  "bas-gauche",  "gauche", "haut-gauche"};
    // Runs clockwise from the top left, which is why StepChange calls a step of 1 clockwise.
    static const char* const CORNERS_EN[] = {"top left", "top right", "bottom right",
                                             "bottom left"};
    static const char* const CORNERS_FR[] = {"en haut à gauche", "en haut à droite",
                                             "en bas à droite", "en bas à gauche"};
    switch (attr) {
        case Attr::Shape: {
            const ShapeInfo& info = Info(TileShapes()[static_cast<std::size_t>(v)]);
            return {info.en, info.fr};
        }
        case Attr::Count:
            return {std::to_string(v), std::to_string(v)};
        case Attr::Size:
            return {SIZES_EN[v], SIZES_FR[v]};
        case Attr::Shade:
            return {SHADES_EN[v], SHADES_FR[v]};
        case Attr::Turn:
            return {DIRECTIONS_EN[v], DIRECTIONS_FR[v]};
        case Attr::Place:
            return {CORNERS_EN[v], CORNERS_FR[v]};
        // A set of lines is a bit mask with no single word; NameLines spells it out instead.
        case Attr::Lines:
            break;
    }
    return {"", ""};
}

namespace {

// One value as a thing a row holds: "a star", "two shapes", "a black shape" / "une étoile",
// "deux formes", "une forme noire".
Texts Holding(Attr attr, int v) {
    // Starts at zero shapes so that the count itself is the index: 2 gives "two shapes". The
    // largest count with a name is 4.
    static const char* const NUMBERS_EN[] = {"no shape", "one shape", "two shapes", "three shapes",
                                             "four shapes"};
    static const char* const NUMBERS_FR[] = {"aucune forme", "une forme", "deux formes",
                                             "trois formes", "quatre formes"};
    static const char* const SIZES_EN[] = {"a small shape", "a medium-sized shape",
                                           "a large shape"};
    static const char* const SIZES_FR[] = {"une petite forme", "une forme moyenne",
                                           "une grande forme"};
    static const char* const SHADES_FR[] = {"une forme blanche", "une forme grise",
                                            "une forme noire"};
    switch (attr) {
        case Attr::Shape: {
            const Shape shape = TileShapes()[static_cast<std::size_t>(v)];
            return {EnWithArticle(shape), FrWithArticle(shape)};
        }
        case Attr::Count:
            return {NUMBERS_EN[v], NUMBERS_FR[v]};
        case Attr::Size:
            return {SIZES_EN[v], SIZES_FR[v]};
        case Attr::Shade:
            // English can reuse the bare shade word, but French needs its own table because the
            // adjective follows the noun and agrees with the feminine "forme".
            return {std::string("a ") + ValueWord(attr, v).en + " shape", SHADES_FR[v]};
        case Attr::Turn:
            return {std::string("an arrow pointing ") + DirectionEn(v),
                    std::string("une flèche pointant ") + DirectionFr(v)};
        case Attr::Place:
            return {"a shape in the " + std::string(ValueWord(attr, v).en) + " corner",
                    "une forme dans le coin " + std::string(ValueWord(attr, v).fr)};
        case Attr::Lines:
            break;
    }
    return {"", ""};
}

// "Each row holds a circle, a square and a star, in some order; the bottom row still lacks
// the star."
Texts Distribution(const AttrRule& r, const Tile& answer) {
    // A copy, so that sorting for the sentence leaves the rule's own order alone.
    std::vector<int> values = r.values;
    // Counts {3, 1, 2} are read out as one, two and three shapes. Shapes, directions and corners
    // have no such ranking and stay in the rule's order.
    if (r.attr == Attr::Count || r.attr == Attr::Size || r.attr == Attr::Shade)
        std::sort(values.begin(), values.end());  // in their natural order
    std::vector<std::string> en, fr;
    for (int v : values) {
        const Texts holding = Holding(r.attr, v);
        en.push_back(holding.en);
        fr.push_back(holding.fr);
    }
    // "lacks one shape" would read as a shape gone missing: name the picture instead.
    const Texts holding = Holding(r.attr, answer[r.attr]);
    // With an answer count of 2 the sentence ends "lacks the picture with two shapes"; for a star
    // it ends simply "lacks a star".
    const Texts lacking = r.attr == Attr::Count
                              ? Texts{"the picture with " + holding.en, "l'image à " + holding.fr}
                              : holding;
    return {"Each row holds " + JoinEn(en) + ", in some order; the bottom row still lacks " +
                lacking.en + ".",
            "Chaque ligne contient " + JoinFr(fr) + ", dans un ordre ou un autre" + NBSP +
                "; à la dernière ligne, il manque encore " + lacking.fr + "."};
}

// Take a first picture with the top and right sides and a second with the right and bottom sides.
// Overlay gives top, right and bottom; Subtraction gives top alone; the default wording, meant for
// Exclusive, gives top and bottom.
Texts LinesRule(Rule rule) {
    switch (rule) {
        case Rule::Overlay:
            return {"In each row, the third picture puts the lines of the first two together.",
                    "Dans chaque ligne, la troisième image réunit les traits des deux premières."};
        case Rule::Subtraction:
            return {
                "In each row, the third picture is the first with the lines of the second "
                "taken away.",
                "Dans chaque ligne, la troisième image est la première privée des traits de la "
                "deuxième."};
        default:
            return {
                "In each row, the third picture keeps the lines found in only one of the first "
                "two; the lines they share vanish.",
                "Dans chaque ligne, la troisième image garde les traits présents dans une seule "
                "des deux premières" +
                    NBSP + "; les traits communs disparaissent."};
    }
}

// Puts a space only between sentences, so the text never starts with one. Each sentence must bring
// its own full stop.
void Append(Texts& to, const Texts& sentence) {
    to.en += (to.en.empty() ? "" : " ") + sentence.en;
    to.fr += (to.fr.empty() ? "" : " ") + sentence.fr;
}

// The steps of all progressions in one sentence: "<lead> the arrow turns 45° clockwise and the
// shading darkens one step."
void AppendSteps(Texts& to, const std::vector<AttrRule>& rules, const char* leadEn,
                 const char* leadFr) {
    std::vector<std::string> en, fr;
    for (const AttrRule& r : rules)
        if (r.rule == Rule::Progression) {
            const Texts change = StepChange(r.attr, r.step);
            en.push_back(change.en);
            fr.push_back(change.fr);
        }
    // With no progression among the rules nothing is added, as the lead alone would be an
    // unfinished sentence.
    if (!en.empty())
        Append(to,
               {std::string(leadEn) + JoinEn(en) + ".", std::string(leadFr) + JoinFr(fr) + "."});
}

}  // namespace

Texts ExplainMatrix(const std::vector<AttrRule>& rules, const Tile& answer) {
    Texts text;
    // Progressions come first wherever they stand in `rules`; the loop below then words the others
    // in their given order. A progression on an attribute other than Lines matches no branch
    // there, so it is not told twice.
    AppendSteps(text, rules, "In each row, from left to right, ",
                "Dans chaque ligne, de gauche à droite, ");
    bool lines = false;
    for (const AttrRule& r : rules) {
        const Name name = AttrName(r.attr);
        if (r.rule == Rule::Constant)
            Append(text,
                   {"In each row, " + std::string(name.en) + " stays the same.",
                    "Dans chaque ligne, " + std::string(name.fr) + " reste " + name.frSame + "."});
        else if (r.rule == Rule::Distribution)
            Append(text, Distribution(r, answer));
        else if (r.attr == Attr::Lines)
            Append(text, LinesRule(r.rule));
        // Any rule on Lines counts, even Constant, because the tile's description leaves lines out
        // and Conclusion must then name them.
        lines = lines || r.attr == Attr::Lines;
    }
    Append(text, Conclusion(answer, lines, "the missing picture", "L'image manquante"));
    return text;
}

Texts ExplainSeries(const std::vector<AttrRule>& rules, const Tile& answer) {
    Texts text;
    AppendSteps(text, rules, "From one picture to the next, ", "D'une image à la suivante, ");
    for (const AttrRule& r : rules) {
        if (r.rule != Rule::Cycle) continue;
        const Name name = AttrName(r.attr);
        // For a cycle, `step` is its length, so only one full round is listed: shades {0, 2, 1, 0,
        // 2} with a step of 3 read "white, black, grey". `values` must hold at least `step`
        // entries, or the range would run past its end.
        const std::vector<int> shown(r.values.begin(), r.values.begin() + r.step);
        Append(text, {Capital(name.en) + " repeats in the same order: " +
                          List(Words(r.attr, shown, true)) + ", and so on.",
                      Capital(name.fr) + " se répète dans le même ordre" + NBSP + ": " +
                          List(Words(r.attr, shown, false)) + ", et ainsi de suite."});
    }
    // Lines are never mentioned in the conclusion of a series, whatever the answer tile holds.
    Append(text, Conclusion(answer, false, "the next picture", "L'image suivante"));
    return text;
}

Texts Change(Attr attr, int from, int to) {
    // The remainder of a negative number is negative in C++, so 8 is added before the second one.
    // From 6 to 0, -6 becomes 2, a turn of 90° clockwise; from 1 to 7, the result is 6, which
    // Turning words as 90° anticlockwise.
    if (attr == Attr::Turn) return Turning(((to - from) % 8 + 8) % 8, "the arrow", "la flèche");
    if (attr == Attr::Shape) {
        const Shape a = TileShapes()[static_cast<std::size_t>(from)],
                    b = TileShapes()[static_cast<std::size_t>(to)];
        return {std::string("the ") + Info(a).en + " becomes " + EnWithArticle(b),
                FrDefinite(a) + " devient " + FrWithArticle(b)};
    }
    // This wording speaks of the shading, so once Turn and Shape have returned, `from` and `to`
    // must be Shade values.
    const Texts a = ValueWord(attr, from), b = ValueWord(attr, to);
    return {"the shading goes from " + a.en + " to " + b.en,
            "le remplissage passe du " + a.fr + " au " + b.fr};
}

namespace {

// The frame lines of a tile, named: "the top and left sides and the stroke from the top-right
// corner" / "les côtés du haut et de gauche et le trait partant du coin en haut à droite".
Texts NameLines(int mask) {
    // The order is that of the mask bits: bits 0 to 3 are the sides and bits 4 to 7 the strokes
    // from the corners. A mask of 41 = 1 + 8 + 32 gives the top and left sides and the top-right
    // stroke.
    const char* const sidesEn[] = {"top", "right", "bottom", "left"};
    const char* const sidesFr[] = {"du haut", "de droite", "du bas", "de gauche"};
    const char* const cornersEn[] = {"top-left", "top-right", "bottom-right", "bottom-left"};
    const char* const cornersFr[] = {"en haut à gauche", "en haut à droite", "en bas à droite",
                                     "en bas à gauche"};
    std::vector<std::string> sideEn, sideFr, cornerEn, cornerFr;
    for (std::size_t i = 0; i < 4; ++i) {
        if (mask & (1 << i)) {
            sideEn.push_back(sidesEn[i]);
            sideFr.push_back(sidesFr[i]);
        }
        if (mask & (1 << (i + 4))) {
            cornerEn.push_back(cornersEn[i]);
            cornerFr.push_back(cornersFr[i]);
        }
    }
    // Sides and strokes become one phrase each, singular or plural by their own number, and are
    // then joined. An absent group adds nothing, and a mask of 0 gives empty text.
    std::vector<std::string> en, fr;
    if (!sideEn.empty()) {
        const bool one = sideEn.size() == 1;
        en.push_back("the " + JoinEn(sideEn) + (one ? " side" : " sides"));
        fr.push_back((one ? "le côté " : "les côtés ") + JoinFr(sideFr));
    }
    if (!cornerEn.empty()) {
        const bool one = cornerEn.size() == 1;
        en.push_back((one ? "the stroke from the " : "the strokes from the ") + JoinEn(cornerEn) +
                     (one ? " corner" : " corners"));
        fr.push_back((one ? "le trait partant du coin " : "les traits partant des coins ") +
                     JoinFr(cornerFr));
    }
    return {JoinEn(en), JoinFr(fr)};
}

}  // namespace

// `whereEn` follows "So" and stays in lower case, while `whereFr` opens its sentence and must come
// with its capital.
Texts Conclusion(const Tile& answer, bool withLines, const char* whereEn, const char* whereFr) {
    if (!withLines)
        return {std::string("So ") + whereEn + " shows " + DescribeEn(answer) + ".",
                std::string(whereFr) + " montre donc " + DescribeFr(answer) + "."};
    // Handled before NameLines, whose empty text for a mask of 0 would leave "with" hanging.
    if (answer[Attr::Lines] == 0)
        return {
            std::string("So ") + whereEn + " shows " + DescribeEn(answer) + ", with no lines.",
            std::string(whereFr) + " montre donc " + DescribeFr(answer) + ", sans aucun trait."};
    const Texts lines = NameLines(answer[Attr::Lines]);
    return {
        std::string("So ") + whereEn + " shows " + DescribeEn(answer) + ", with " + lines.en + ".",
        std::string(whereFr) + " montre donc " + DescribeFr(answer) + ", avec " + lines.fr + "."};
}

}  // namespace iqgen
