/*
 * Reads the riddles file and adds a line to the caller's list for the problems it finds.
 * ValidateRiddles reports an unreadable file or parsing issues itself, then lets a RiddleChecks
 * object go through the collection: its size, then both languages of each riddle and the French
 * typography. That object remembers texts already met, so one instance must see the whole
 * collection in file order. A problem in one riddle does not stop the later checks, so one run can
 * list many.
 */
#include "core/RiddleValidator.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "core/ContentReport.h"
#include "core/FrenchTypography.h"
#include "core/RiddleContent.h"
#include "core/RiddleLimits.h"

namespace core {
namespace {

// Longer questions crowd the screen above the slots at phone size.
constexpr std::size_t QUESTION_MAX_CHARACTERS = 240;
// An answer needs a slot and a button for each letter, so the smaller limit counts: min(10, 14)
// gives 10.
constexpr std::size_t ANSWER_MAX_LETTERS = std::min(RIDDLE_ANSWER_SLOTS, RIDDLE_BOARD_LETTERS);

constexpr std::string_view NO_BREAK_SPACE = "\u00A0";
constexpr std::string_view NARROW_NO_BREAK_SPACE = "\u202F";
constexpr std::string_view OPENING_GUILLEMET = "\u00AB";
constexpr std::string_view CLOSING_GUILLEMET = "\u00BB";

// Counts the UTF-8 bytes that do not continue a character, that is, are not of the form 10xxxxxx:
// "É" is C3 89, of which only C3 counts, so the result is 1.
std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool EndsWithNoBreakSpace(std::string_view text) {
    return text.ends_with(NO_BREAK_SPACE) || text.ends_with(NARROW_NO_BREAK_SPACE);
}

// French sets ? ! : ; and the inside of « » off with a no-break space, so that a line never
// starts with the mark alone (a mark right after another mark, "?!", needs none), and its
// apostrophe is the typographic one.
std::optional<std::string> FrenchTypographyFault(std::string_view text) {
    if (HasStraightApostrophe(text)) return StraightApostropheFault(text);
    // Going byte by byte is enough: in UTF-8 the ASCII marks never occur inside a longer
    // character, and the guillemets are compared as whole strings. The first fault found ends the
    // search.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view before = text.substr(0, i);
        if (std::string_view("?!:;").find(text[i]) != std::string_view::npos) {
            // A mark after ? or ! is exempt, but one after : or ; is not: in "?!" only the ? needs
            // the space.
            const bool afterMark =
                i > 0 && std::string_view("?!").find(text[i - 1]) != std::string_view::npos;
            if (!afterMark && !EndsWithNoBreakSpace(before))
                return std::string("needs a no-break space before \"") + text[i] + "\"";
        } else if (text.substr(i).starts_with(CLOSING_GUILLEMET) && !EndsWithNoBreakSpace(before)) {
            return "needs a no-break space before \"»\"";
        } else if (text.substr(i).starts_with(OPENING_GUILLEMET)) {
            const std::string_view after = text.substr(i + OPENING_GUILLEMET.size());
            if (!after.starts_with(NO_BREAK_SPACE) && !after.starts_with(NARROW_NO_BREAK_SPACE))
                return "needs a no-break space after \"«\"";
        }
    }
    return std::nullopt;
}

class RiddleChecks {
public:
    explicit RiddleChecks(const ContentProblems& out) : problems(out) {}

    void Check(const RiddlesCollection& riddles) {
        if (std::cmp_not_equal(riddles.riddlesData.size(), RIDDLE_COUNT))
            problems.Add("", "needs " + std::to_string(RIDDLE_COUNT) + " riddles, has " +
                                 std::to_string(riddles.riddlesData.size()));
        for (std::size_t i = 0; i < riddles.riddlesData.size(); ++i) {
            const RiddleData& riddle = riddles.riddlesData[i];
            const std::string where = RecordPlace("", "riddle", i);
            // Each language has its own maps, so the same word may answer a riddle in English and
            // in French.
            CheckLanguage(riddle.questionEn, riddle.correctAnswerEn, english, where);
            CheckLanguage(riddle.questionFr, riddle.correctAnswerFr, french, where);
            if (const auto fault = FrenchTypographyFault(riddle.questionFr))
                problems.Add(where, "the French question " + *fault);
        }
    }

private:
    // What one language has seen so far: text -> the riddle that used it first.
    struct Language {
        const char* name;
        std::map<std::string, std::string> questions;
        std::map<std::string, std::string> answers;
    };

    void CheckLanguage(const std::string& question, const std::string& answer, Language& language,
                       const std::string& where) {
        const std::string name = language.name;
        if (question.empty()) {
            problems.Add(where, "has no " + name + " question");
        } else {
            const std::size_t length = CharacterCount(question);
            if (length > QUESTION_MAX_CHARACTERS)
                problems.Add(where, "the " + name + " question has " + std::to_string(length) +
                                        " characters, more than " +
                                        std::to_string(QUESTION_MAX_CHARACTERS));
            // emplace leaves an existing entry alone and points at it, so if riddles 4, 9 and 12
            // share a question, 9 and 12 both name 4.
            const auto [first, isNew] = language.questions.emplace(question, where);
            if (!isNew) problems.Add(where, "the " + name + " question repeats " + first->second);
        }
        if (answer.empty()) {
            problems.Add(where, "has no " + name + " answer");
            // Returning before the map is touched keeps empty answers from being reported as
            // repeats of one another.
            return;
        }
        const std::string quoted = "the " + name + " answer \"" + answer + "\"";
        // The length is tested only for answers made of A to Z, where a byte is a letter, so
        // size() is the number of letters.
        if (!std::all_of(answer.begin(), answer.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            problems.Add(where, quoted + " has a character outside A to Z");
        else if (answer.size() > ANSWER_MAX_LETTERS)
            problems.Add(where, quoted + " has " + std::to_string(answer.size()) +
                                    " letters, more than " + std::to_string(ANSWER_MAX_LETTERS));
        const auto [first, isNew] = language.answers.emplace(answer, where);
        if (!isNew) problems.Add(where, quoted + " repeats " + first->second);
    }

    const ContentProblems& problems;
    Language english{"English", {}, {}};
    Language french{"French", {}, {}};
};

}  // namespace

void ValidateRiddles(const std::string& dataDir, std::vector<std::string>& problems) {
    const ContentProblems report(RIDDLES_FILE, problems);
    const std::optional<std::string> text = ReadContentFile(dataDir + "/" + RIDDLES_FILE);
    if (!text) {
        report.Add("", "cannot be read");
        return;
    }
    std::vector<std::string> issues;
    const std::optional<RiddlesCollection> riddles = ParseRiddles(*text, issues);
    // Passed on before `riddles` is tested, so messages are kept even when parsing gives no
    // collection.
    for (const std::string& issue : issues) report.Add("", issue);
    if (riddles) RiddleChecks(report).Check(*riddles);
}

}  // namespace core
