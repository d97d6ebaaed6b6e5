/*
 * Walks the catalogue and, for each question, gathers the pictures of its items, its memorise
 * phase and its answers into one list. Each picture file is split once into its text without
 * colours and its colours in order, so two pictures with the same remaining text can be compared
 * colour by colour. Such a pair is measured in each simulated vision, and the smallest result
 * decides. A question with a single picture and only text answers has that picture's own colours
 * measured against each other instead.
 */
#include "ColourCues.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "ColourVision.h"
#include "QuestionWalk.h"
#include "core/CatalogueReader.h"

namespace validate {
namespace {

// The card, its edge and the ink of the generated pictures: never what a puzzle is about.
const std::set<std::uint32_t> INKS{0xFFFFFF, 0xCFD8DC, 0x37474F, 0xB0BEC5, 0xECEFF1};

// A picture's text cut into what is not colour and its colours in order.
struct Picture {
    // Each colour found leaves a bare # here, so fill="#43A047" and fill="#E53935" both become
    // fill="#" and compare equal.
    std::string skeleton;
    std::vector<std::uint32_t> colours;
};

class Pictures {
public:
    explicit Pictures(std::string folder) : dataDir(std::move(folder)) {}

    const Picture& Get(const std::string& sprite) {
        // The entry is inserted empty and filled below, so a sprite used by many questions is read
        // and parsed once.
        auto [it, isNew] = cache.try_emplace(sprite);
        if (!isNew) return it->second;
        std::ifstream file(dataDir + "/" + sprite, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        const std::string svg = text.str();
        // Matches six digits: the last two of an eight-digit colour stay in the skeleton, as does
        // the whole of a three-digit one, so pictures that differ there are not paired.
        static const std::regex COLOUR("#([0-9A-Fa-f]{6})");
        std::size_t last = 0;
        for (auto m = std::sregex_iterator(svg.begin(), svg.end(), COLOUR);
             m != std::sregex_iterator(); ++m) {
            it->second.skeleton += svg.substr(last, static_cast<std::size_t>(m->position()) - last);
            it->second.skeleton += '#';
            it->second.colours.push_back(
                static_cast<std::uint32_t>(std::stoul((*m)[1].str(), nullptr, 16)));
            last = static_cast<std::size_t>(m->position() + m->length());
        }
        // The text after the last colour; with no colour at all, last is still 0 and this is the
        // whole file.
        it->second.skeleton += svg.substr(last);
        return it->second;
    }

private:
    std::string dataDir;
    // The check holds two references from Get at once. A map leaves its entries in place when
    // another is inserted; a vector could move the first picture while the second loads.
    std::map<std::string, Picture> cache;
};

std::string Hex(std::uint32_t colour) {
    // Exactly # plus six digits and the terminator; six-digit matches keep the value within
    // 0xFFFFFF.
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour));
    return text;
}

std::string Rounded(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

struct Shown {
    std::string sprite, name;
};

}  // namespace

void ValidateColourCues(const std::string& dataDir, std::vector<std::string>& problems) {
    const std::optional<core::Catalogue> catalogue = ReadCatalogue(dataDir);
    if (!catalogue) return;
    Pictures pictures(dataDir);
    const std::string file = std::string(core::CATALOGUE_FILE) + ": ";
    ForEachQuestion(*catalogue, [&](std::size_t, const core::TestItemData&,
                                    const core::CompleteQuestionData& question,
                                    const std::string& where) {
        std::vector<Shown> shown;
        for (std::size_t n = 0; n < question.questionItems.size(); ++n)
            if (!question.questionItems[n].isTextType)
                shown.push_back({question.questionItems[n].questionSprite, Place("", "item", n)});
        // What a memory question showed first is told from what it shows when it asks.
        const auto& memorised = question.memorise.items;
        for (std::size_t n = 0; n < memorised.size(); ++n)
            if (!memorised[n].isTextType)
                shown.push_back({memorised[n].questionSprite, Place("memorise", "item", n)});
        // Starts false for a question without answers, so the lone-picture check below needs at
        // least one answer, and all of them text.
        bool textAnswers = !question.answers.empty();
        for (std::size_t n = 0; n < question.answers.size(); ++n) {
            textAnswers &= question.answers[n].isTextType;
            if (!question.answers[n].isTextType)
                shown.push_back({question.answers[n].answerSprite, Place("", "answer", n)});
        }
        // Pictures alike but for their colours: the difference they show must reach every
        // player, far apart, or, for a shade, most of it.
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                // The same file shown twice, as when a memorised picture returns among the
                // answers, has no difference to measure.
                if (shown[i].sprite == shown[j].sprite) continue;
                const Picture& a = pictures.Get(shown[i].sprite);
                const Picture& b = pictures.Get(shown[j].sprite);
                // With equal skeletons the k-th colours of both pictures stand at the same place.
                // The count is compared too because a # that belongs to no colour, as in url(#a),
                // looks the same in a skeleton, and the loop below indexes both lists by k.
                if (a.skeleton != b.skeleton || a.colours.size() != b.colours.size()) continue;
                // worst starts above any real distance so that the first vision replaces it.
                double typical = 0.0, worst = 1e9;
                std::size_t shownAt = 0;
                for (colourvision::Vision vision : colourvision::ALL_VISIONS) {
                    double widest = 0.0;
                    for (std::size_t k = 0; k < a.colours.size(); ++k) {
                        if (a.colours[k] == b.colours[k]) continue;
                        auto seen = [vision](std::uint32_t c) {
                            return colourvision::Seen(static_cast<std::uint8_t>(c >> 16),
                                                      static_cast<std::uint8_t>(c >> 8),
                                                      static_cast<std::uint8_t>(c), vision);
                        };
                        const double d =
                            colourvision::DeltaE(seen(a.colours[k]), seen(b.colours[k]));
                        // One clearly different place is enough to tell two pictures apart, so the
                        // widest distance counts within a vision: places 5 and 30 apart give 30.
                        if (d > widest) {
                            widest = d;
                            // The problem names the colours furthest apart in typical vision,
                            // while its figure comes from the worst vision.
                            if (vision == colourvision::Vision::Typical) shownAt = k;
                        }
                    }
                    if (vision == colourvision::Vision::Typical) typical = widest;
                    // Across visions the smallest counts: widest distances of 40, 12, 35 and 30
                    // leave 12, to be held against what a typical 40 calls for.
                    worst = std::min(worst, widest);
                }
                const double needed = colourvision::NeededInEveryVision(typical);
                if (worst >= needed) continue;
                problems.push_back(file + where + ": " + shown[i].name + " and " + shown[j].name +
                                   " differ only by " + Hex(a.colours[shownAt]) + " against " +
                                   Hex(b.colours[shownAt]) + ", " + Rounded(worst) +
                                   " apart for some players (needs " + Rounded(needed) + ")");
            }
        }
        // A lone picture asked about in numbers is counted by shape and colour: its colours
        // must each be told from the others.
        if (!textAnswers || shown.size() != 1) return;
        // A set, so a colour used by several shapes is compared once and not with itself.
        std::set<std::uint32_t> colours;
        for (std::uint32_t c : pictures.Get(shown[0].sprite).colours)
            if (!INKS.contains(c)) colours.insert(c);
        // j starts after i, so each pair is measured once: three colours make three pairs.
        for (auto i = colours.begin(); i != colours.end(); ++i)
            for (auto j = std::next(i); j != colours.end(); ++j) {
                const double worst = colourvision::WorstDeltaE(*i, *j);
                if (worst < colourvision::MIN_DISTINCT_DELTA_E)
                    problems.push_back(file + where + ": " + shown[0].name + " shows " + Hex(*i) +
                                       " and " + Hex(*j) + ", " + Rounded(worst) +
                                       " apart for some players");
            }
    });
}

}  // namespace validate
