/*
 * Checks the catalogue, the explanation files and the settings of a data folder, and adds each
 * problem it finds as a line to the caller's list. The catalogue is looked at in two forms: as raw
 * JSON, where CheckKeys finds keys that no record has, and as parsed records, which
 * CatalogueChecks walks from category down to answer. Explanations are matched to the catalogue by
 * position, so they need a catalogue that can be read. The three Validate functions share no state
 * and can run in any order; a problem in one record does not stop the checks of the next.
 */
#include "core/ContentValidator.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "core/CatalogueReader.h"
#include "core/ContentReport.h"
#include "core/ExplanationData.h"
#include "core/FrenchTypography.h"
#include "core/JsonFields.h"
#include "core/LocalizationManager.h"
#include "core/SequenceShape.h"
#include "core/Settings.h"

namespace core {
namespace {
namespace fs = std::filesystem;

// The longest a memory question may show what to remember.
constexpr float MAX_MEMORISE_SECONDS = 10.0f;

// --- keys: a misspelt key would silently leave a field at its default ---

struct RecordKeys {
    // The keys one kind of JSON object may have; the members below say which of them lead to
    // further records. An initializer_list only refers to its elements, so these records are meant
    // to be constants written out in braces, as below, not built at run time.
    std::initializer_list<std::string_view> keys;
    // List, label and record are set together: once the list key is set, CheckChildKeys uses the
    // other two without testing them. The list key must also stand in `keys`, or the list itself
    // is reported as unknown.
    const char* childList = nullptr;  // the key holding child records, if any
    const char* childLabel = nullptr;
    const RecordKeys* child = nullptr;
    const char* secondList = nullptr;  // questions hold two lists: items and answers
    const char* secondLabel = nullptr;
    const RecordKeys* second = nullptr;
    const char* nestedKey = nullptr;  // a nested record (a question's memorise phase)
    // Must be set whenever `nestedKey` is, because CheckKeys dereferences it as soon as that key
    // is found.
    const RecordKeys* nested = nullptr;
};

// The tables are written from the innermost record outwards, since each one takes the address of
// those it contains. A new catalogue field needs its key here as well as in CatalogueReader.cpp.
const RecordKeys ITEM_KEYS{{"questionSprite", "questionText", "isTextType"}};
const RecordKeys ANSWER_KEYS{{"answerSprite", "answerText", "isCorrect", "isTextType"}};
const RecordKeys MEMORISE_KEYS{
    {"items", "seconds", "oneByOne", "cellSize", "constraintCount"}, "items", "item", &ITEM_KEYS};
// The one record that uses all three groups: items, answers and the nested memorise phase.
const RecordKeys QUESTION_KEYS{
    {"questionItems", "answers", "questionItemColor", "questionTextColor", "answerItemColor",
     "answerTextColor", "questionMarkColor", "questionMarkTextColor", "questionCellSize",
     "questionConstraintCount", "answerCellSize", "answerConstraintCount", "memorise"},
    "questionItems",
    "item",
    &ITEM_KEYS,
    "answers",
    "answer",
    &ANSWER_KEYS,
    "memorise",
    &MEMORISE_KEYS};
const RecordKeys LEVEL_KEYS{
    {"completeQuestionList"}, "completeQuestionList", "question", &QUESTION_KEYS};
const RecordKeys TEST_KEYS{
    {"name", "itemImage", "itemColor", "levelDataList", "cellSize", "constraintCount"},
    "levelDataList",
    "level",
    &LEVEL_KEYS};
const RecordKeys CATEGORY_KEYS{
    {"name", "headerImage", "testItemData"}, "testItemData", "test", &TEST_KEYS};
// The root's "tests" key holds the categories, hence the label "category" for its elements.
const RecordKeys ROOT_KEYS{{"tests"}, "tests", "category", &CATEGORY_KEYS};

// Declared early because the two functions call each other: CheckKeys looks at one object,
// CheckChildKeys at a list of them. The tables bound the depth, since the item and answer records
// have no children.
void CheckChildKeys(const engine::JsonValue& object, const char* list, const char* label,
                    const RecordKeys* keys, const std::string& where,
                    const ContentProblems& problems);

// Walks the raw JSON alongside the key tables. An unknown key is reported and the walk goes on, so
// one run lists them all, each with its full place, such as "category 1, test 0, level 2, question
// 3, memorise, item 0".
void CheckKeys(const engine::JsonValue& object, const RecordKeys& record, const std::string& where,
               const ContentProblems& problems) {
    if (!object.is_object()) return;  // reported by the reader
    for (const auto& [key, value] : object.items())
        if (std::find(record.keys.begin(), record.keys.end(), key) == record.keys.end())
            problems.Add(where, "unknown key \"" + key + "\"");
    CheckChildKeys(object, record.childList, record.childLabel, record.child, where, problems);
    CheckChildKeys(object, record.secondList, record.secondLabel, record.second, where, problems);
    if (!record.nestedKey) return;
    // The nested record is optional, so a missing one is no problem here.
    if (const auto it = object.find(record.nestedKey); it != object.end())
        CheckKeys(*it, *record.nested, where + ", " + record.nestedKey, problems);
}

void CheckChildKeys(const engine::JsonValue& object, const char* list, const char* label,
                    const RecordKeys* keys, const std::string& where,
                    const ContentProblems& problems) {
    if (!list) return;
    const auto it = object.find(list);
    // This pass is only about key names: a list of the wrong type is the reader's to report, and a
    // missing one is left to the shape checks.
    if (it == object.end() || !it->is_array()) return;
    for (std::size_t i = 0; i < it->size(); ++i)
        CheckKeys((*it)[i], *keys, RecordPlace(where, label, i), problems);
}

// --- shapes ---

class CatalogueChecks {
public:
    // The report is kept by reference and must outlive this object; the folder is a copy of its
    // own.
    CatalogueChecks(fs::path dataFolder, const ContentProblems& out)
        : dataDir(std::move(dataFolder)), problems(out) {}

    void Check(const Catalogue& tests) const {
        // The arithmetic category is found by position, so the catalogue must reach at least that
        // far: with ARITHMETIC_CATEGORY at 3, three categories are too few and four are enough.
        // The std::cmp functions compare the unsigned size with the signed constant without
        // converting either.
        if (std::cmp_less_equal(tests.size(), ARITHMETIC_CATEGORY))
            problems.Add("", "needs categories 0 to " + std::to_string(ARITHMETIC_CATEGORY) +
                                 ", has " + std::to_string(tests.size()));
        for (std::size_t i = 0; i < tests.size(); ++i) CheckCategory(tests[i], i);
    }

private:
    void CheckCategory(const SelectionCategoryData& category, std::size_t i) const {
        const std::string where = RecordPlace("", "category", i);
        const bool arithmetic = std::cmp_equal(i, ARITHMETIC_CATEGORY);
        if (category.name.empty()) problems.Add(where, "has no \"name\"");
        CheckPicture(category.headerImage, "headerImage", where);
        // The arithmetic tests are chosen by index, one for each operation, so their number must
        // match exactly; any other category only has to have at least one test.
        if (arithmetic && std::cmp_not_equal(category.testItemData.size(), ARITHMETIC_TEST_COUNT))
            problems.Add(where, "the arithmetic category needs " +
                                    std::to_string(ARITHMETIC_TEST_COUNT) + " tests, has " +
                                    std::to_string(category.testItemData.size()));
        if (!arithmetic && category.testItemData.empty()) problems.Add(where, "has no tests");
        for (std::size_t j = 0; j < category.testItemData.size(); ++j)
            CheckTest(category.testItemData[j], RecordPlace(where, "test", j), arithmetic,
                      std::cmp_equal(i, MEMORY_CATEGORY));
    }

    void CheckTest(const TestItemData& test, const std::string& where, bool arithmetic,
                   bool memory) const {
        // One map serves the whole test, so repeats are found across its levels but not between
        // tests. It holds both the exact looks and the looser shapes of the questions.
        std::map<std::string, std::string>
            seen;  // question's look -> its place, "level 2, question 3"
        if (test.name.empty()) problems.Add(where, "has no \"name\"");
        CheckPicture(test.itemImage, "itemImage", where);
        if (test.cellSize < 0.0f) problems.Add(where, "\"cellSize\" is negative");
        if (test.constraintCount < 0) problems.Add(where, "\"constraintCount\" is negative");
        // Arithmetic questions are generated while playing, so such a test may have no levels; any
        // levels it does have are checked like the others.
        if (!arithmetic && test.levelDataList.empty()) problems.Add(where, "has no levels");
        if (memory) CheckMemoryClimb(test, where);
        for (std::size_t k = 0; k < test.levelDataList.size(); ++k) {
            const LevelData& level = test.levelDataList[k];
            const std::string levelWhere = RecordPlace(where, "level", k);
            if (std::cmp_not_equal(level.completeQuestionList.size(), QUESTIONS_PER_LEVEL))
                problems.Add(levelWhere, "needs " + std::to_string(QUESTIONS_PER_LEVEL) +
                                             " questions, has " +
                                             std::to_string(level.completeQuestionList.size()));
            for (std::size_t q = 0; q < level.completeQuestionList.size(); ++q) {
                const CompleteQuestionData& question = level.completeQuestionList[q];
                const std::string questionWhere = RecordPlace(levelWhere, "question", q);
                CheckQuestion(question, questionWhere);
                // IsShown() needs both items and a time above 0, so items with 0 seconds are
                // reported here and again by CheckMemorise.
                if (memory && !question.memorise.IsShown())
                    problems.Add(questionWhere, "a memory question needs a memorise phase");
                // Leaves out the category and test, which the message's own place already gives.
                const std::string place = RecordPlace(RecordPlace("", "level", k), "question", q);
                // emplace keeps the entry that is already there, so later copies all point to the
                // first one: the same look at level 0, level 2 and level 4 gives two lines, both
                // naming the question in level 0.
                const auto [first, isNew] = seen.emplace(Look(question), place);
                if (!isNew) problems.Add(questionWhere, "repeats " + first->second);
                // Shapes catch sequences that follow the same rule from a different first term. An
                // exact repeat would share its shapes too, so `isNew` keeps it from being reported
                // a second time.
                for (const std::string& shape : Shapes(test, question)) {
                    const auto [earlier, shapeIsNew] = seen.emplace(shape, place);
                    if (isNew && !shapeIsNew)
                        problems.Add(questionWhere, "repeats " + earlier->second +
                                                        " from another start (the same " +
                                                        shape.substr(0, shape.find(':')) + ")");
                }
            }
        }
    }

    // The question alone, whatever its wrong answers: its items in order with the gap ("?")
    // filled by the right answer, so a sequence is the same question wherever its gap is; a
    // question of answers only is its set of answers, in any order.
    static std::string Look(const CompleteQuestionData& question) {
        // The look is a string used as a map key. Items 2, 4, ?, 8 with the right answer 6 give
        // "t:2", "t:4", "t:6", "t:8", one per line, exactly like 2, ?, 6, 8 with the right answer
        // 4. The prefixes keep a text apart from a picture path, and the line breaks keep 1, 23
        // apart from 12, 3.
        const auto right = std::find_if(question.answers.begin(), question.answers.end(),
                                        [](const AnswerButtonData& a) { return a.isCorrect; });
        // A memory question asks about what it showed first.
        std::string look;
        for (const QuestionItemData& item : question.memorise.items)
            look +=
                (item.isTextType ? "t:" + item.questionText : "p:" + item.questionSprite) + '\n';
        for (const QuestionItemData& item : question.questionItems) {
            // Without a correct answer the gap stays as the text "?"; CheckQuestion reports the
            // missing answer.
            if (item.isTextType && item.questionText == "?" && right != question.answers.end())
                look += AnswerLook(*right);
            else
                look += item.isTextType ? "t:" + item.questionText : "p:" + item.questionSprite;
            look += '\n';
        }
        // As soon as something is shown before the answers, the wrong answers do not count, so
        // changing only those still makes a repeat.
        if (!question.questionItems.empty() || !question.memorise.items.empty()) return look;
        std::vector<std::string> answers;
        for (const AnswerButtonData& answer : question.answers)
            answers.push_back(AnswerLook(answer));
        // Sorting makes the order of the answers irrelevant: B, A and A, B both become "|t:A|t:B".
        // Which one is correct is not part of the string, so the same set with another right
        // answer is also a repeat.
        std::sort(answers.begin(), answers.end());
        for (const std::string& answer : answers) look += '|' + answer;
        return look;
    }

    // The shapes of a question whose items are one line of numbers or letters, gap filled.
    static std::vector<std::string> Shapes(const TestItemData& test,
                                           const CompleteQuestionData& question) {
        const auto right = std::find_if(question.answers.begin(), question.answers.end(),
                                        [](const AnswerButtonData& a) { return a.isCorrect; });
        // An empty result only means that shapes are not compared; the exact look still is. The
        // items must fit on one line of the grid the player sees: with 5 per line, five items are
        // taken as a sequence and six are not. If neither the question nor its test sets a count,
        // the limit is 3.
        if (right == question.answers.end() || !right->isTextType ||
            static_cast<int>(question.questionItems.size()) > QuestionGrid(&test, question).perLine)
            return {};
        std::vector<std::string> terms;
        for (const QuestionItemData& item : question.questionItems) {
            // One picture among the items rules out the whole question, since a shape needs every
            // term as text.
            if (!item.isTextType) return {};
            // The gap is filled before comparing, so 3, ?, 9 with the right answer 6 is handed on
            // as 3, 6, 9.
            terms.push_back(item.questionText == "?" ? right->answerText : item.questionText);
        }
        return SequenceShapes(terms);
    }

    // Reads only the field that is in use for the answer's type, so a leftover text on a picture
    // answer does not make it look different.
    static std::string AnswerLook(const AnswerButtonData& answer) {
        return answer.isTextType ? "t:" + answer.answerText : "p:" + answer.answerSprite;
    }

    void CheckQuestion(const CompleteQuestionData& question, const std::string& where) const {
        const auto correct = std::count_if(question.answers.begin(), question.answers.end(),
                                           [](const AnswerButtonData& a) { return a.isCorrect; });
        // Catches both none and several; the message gives the number found.
        if (correct != 1)
            problems.Add(where, "needs exactly one correct answer, has " + std::to_string(correct));
        const auto right = std::find_if(question.answers.begin(), question.answers.end(),
                                        [](const AnswerButtonData& a) { return a.isCorrect; });
        // The test of `correct` in the loop condition protects `right`: with no correct answer it
        // is the end iterator and must not be dereferenced. Only wrong answers that look like the
        // right one are reported, not two wrong ones that look alike.
        for (std::size_t n = 0; correct == 1 && n < question.answers.size(); ++n) {
            const AnswerButtonData& answer = question.answers[n];
            if (!answer.isCorrect && AnswerLook(answer) == AnswerLook(*right))
                problems.Add(RecordPlace(where, "answer", n),
                             "looks the same as the correct answer");
        }
        for (std::size_t n = 0; n < question.questionItems.size(); ++n) {
            const QuestionItemData& item = question.questionItems[n];
            if (!item.isTextType)
                CheckPicture(item.questionSprite, "questionSprite", RecordPlace(where, "item", n));
        }
        // The place is built as CheckKeys builds it, so both passes name a memorise phase in the
        // same way.
        CheckMemorise(question.memorise, where + ", memorise");
        for (std::size_t n = 0; n < question.answers.size(); ++n) {
            const AnswerButtonData& answer = question.answers[n];
            const std::string answerWhere = RecordPlace(where, "answer", n);
            // An answer is checked by its own type: a picture must pass the sprite check, a text
            // must not be empty.
            if (!answer.isTextType) {
                CheckPicture(answer.answerSprite, "answerSprite", answerWhere);
            } else if (answer.answerText.empty()) {
                problems.Add(answerWhere, "a text answer has no \"answerText\"");
            }
        }
    }

    void CheckMemorise(const MemorisePhaseData& memorise, const std::string& where) const {
        // No items means there is no phase, so its other fields are not looked at.
        if (memorise.items.empty()) return;
        // Written as a negated range so that a value that is not a number fails as well; 0 fails
        // and 10 passes.
        if (!(memorise.seconds > 0.0f && memorise.seconds <= MAX_MEMORISE_SECONDS))
            problems.Add(where, "\"seconds\" must be above 0 and at most " +
                                    std::to_string(static_cast<int>(MAX_MEMORISE_SECONDS)));
        if (memorise.cellSize < 0.0f) problems.Add(where, "\"cellSize\" is negative");
        if (memorise.constraintCount < 0) problems.Add(where, "\"constraintCount\" is negative");
        for (std::size_t n = 0; n < memorise.items.size(); ++n)
            if (!memorise.items[n].isTextType)
                CheckPicture(memorise.items[n].questionSprite, "questionSprite",
                             RecordPlace(where, "item", n));
    }

    // A memory test gets harder level by level: never fewer items to remember, never more time
    // for each of them (the level's average).
    void CheckMemoryClimb(const TestItemData& test, const std::string& where) const {
        // Each level is compared with the one before by two figures. Take a level with 4 items in
        // 8 seconds and 5 items in 5 seconds: that is 2 and 1 seconds per item, 1.5 on average,
        // and 5 items at most. The next level may then give up to 1.5 seconds per item and must
        // show at least 5 items in its largest question.
        double lastPerItem = 0.0;
        std::size_t lastItems = 0;
        for (std::size_t k = 0; k < test.levelDataList.size(); ++k) {
            const auto& questions = test.levelDataList[k].completeQuestionList;
            double perItem = 0.0;
            std::size_t items = 0;
            for (const CompleteQuestionData& q : questions) {
                // Counts at least one item, so a question without a memorise phase does not divide
                // by zero.
                const std::size_t count = std::max<std::size_t>(q.memorise.items.size(), 1);
                perItem += q.memorise.seconds / static_cast<double>(count);
                items = std::max(items, q.memorise.items.size());
            }
            // A level without questions has no average, and going on would divide by zero; its
            // wrong question count is reported in CheckTest.
            if (questions.empty()) continue;
            perItem /= static_cast<double>(questions.size());
            const std::string levelWhere = RecordPlace(where, "level", k);
            // Staying equal is allowed; the small margin keeps rounding in the averages from
            // counting as more time.
            if (k > 0 && perItem > lastPerItem + 1e-6)
                problems.Add(levelWhere,
                             "gives more time to remember each item than the level before");
            if (k > 0 && items < lastItems)
                problems.Add(levelWhere, "shows fewer items to remember than the level before");
            lastPerItem = perItem;
            lastItems = items;
        }
    }

    void CheckPicture(const std::string& sprite, const char* key, const std::string& where) const {
        CheckSpritePath(dataDir.string(), sprite, key, where, problems);
    }

    fs::path dataDir;
    const ContentProblems& problems;
};

// The explanation tree of one language: an explanation for every question of the categories
// that have them, matched to the catalogue by position.
void CheckExplanations(const Catalogue& catalogue, const ExplanationData& explanations,
                       const ContentProblems& problems) {
    for (std::size_t c = 0; c < catalogue.size(); ++c) {
        // The other categories have no explanations to look for, so they may be absent from the
        // file.
        if (!HasExplanations(static_cast<int>(c))) continue;
        const std::string where = RecordPlace("", "category", c);
        if (c >= explanations.categoryExplanations.size()) {
            // A category missing as a whole gives one line here instead of one for each of its
            // questions.
            problems.Add(where, "has no explanations");
            continue;
        }
        const auto& tests = explanations.categoryExplanations[c].TestExplanations;
        for (std::size_t t = 0; t < catalogue[c].testItemData.size(); ++t) {
            const auto& levels = catalogue[c].testItemData[t].levelDataList;
            for (std::size_t k = 0; k < levels.size(); ++k)
                for (std::size_t q = 0; q < levels[k].completeQuestionList.size(); ++q) {
                    // The conditions go from the outer list to the inner one and stop at the first
                    // that fails, so no index is used before it is known to be in range. This
                    // order must stay. An explanation that is there but empty counts as missing.
                    const bool present =
                        t < tests.size() && k < tests[t].levelExplanations.size() &&
                        q < tests[t].levelExplanations[k].explanationItems.size() &&
                        !tests[t].levelExplanations[k].explanationItems[q].explanationText.empty();
                    if (!present)
                        problems.Add(
                            RecordPlace(RecordPlace(RecordPlace(where, "test", t), "level", k),
                                        "question", q),
                            "has no explanation");
                }
        }
    }
}

void CheckAscii(const std::string& value, const char* key, std::size_t length,
                const ContentProblems& problems) {
    // Accepts the space up to the tilde. Bytes of 0x80 and above fail whether char is signed or
    // not: as negative numbers they are below 0x20, as positive ones they are not below 0x7F.
    const bool printable =
        std::all_of(value.begin(), value.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    if (value.size() != length || !printable)
        problems.Add(
            "", std::string("\"") + key + "\" must be " + std::to_string(length) +
                    " printable ASCII characters");  // never print the value: it is the save's key
}
}  // namespace

// Type problems do not stop the later checks, which then see default values. A "name" of the wrong
// type therefore gives two lines: the reader's issue and "has no name".
void ValidateCatalogue(const std::string& dataDir, std::vector<std::string>& problems) {
    const ContentProblems report(CATALOGUE_FILE, problems);
    const std::optional<std::string> text = ReadContentFile(dataDir + "/" + CATALOGUE_FILE);
    if (!text) {
        report.Add("", "cannot be read");
        return;
    }
    std::vector<std::string> issues;
    const std::optional<Catalogue> catalogue = ParseCatalogue(*text, issues);
    for (const std::string& issue : issues) report.Add("", issue);
    if (!catalogue) return;
    std::vector<std::string> ignored;  // the parse succeeded above
    // Keys that match no field are gone from the parsed records, so the text is parsed again as
    // plain JSON. ParseCatalogue gives a result only when this same parse succeeds, which is why
    // the value can be used without a test.
    CheckKeys(*JsonFields::ParseObject(*text, ignored), ROOT_KEYS, "", report);
    CatalogueChecks(dataDir, report).Check(*catalogue);
}

void ValidateExplanations(const std::string& dataDir, std::vector<std::string>& problems) {
    const std::optional<Catalogue> catalogue = CatalogueToCheckAgainst(dataDir);
    // Ends without a message, so ValidateCatalogue has to be run too for the reason to show up.
    if (!catalogue) return;
    // Both languages are checked against the same catalogue, each with a report under its own file
    // name; a file that cannot be read does not keep the other from being checked.
    for (const bool english : {true, false}) {
        const std::string file = LocalizationManager::ExplanationFile(english);
        const ContentProblems report(file, problems);
        const std::optional<std::string> text = ReadContentFile(dataDir + "/" + file);
        if (!text) {
            report.Add("", "cannot be read");
            continue;
        }
        // Only the French file is held to this rule. It is applied to the raw text, before
        // parsing, so it still works when the file is not valid JSON.
        if (!english && HasStraightApostrophe(*text))
            report.Add("", StraightApostropheFault(*text));
        std::vector<std::string> issues;
        const std::optional<ExplanationData> explanations = ParseExplanationData(*text, issues);
        for (const std::string& issue : issues) report.Add("", issue);
        if (explanations) CheckExplanations(*catalogue, *explanations, report);
    }
}

void ValidateSettings(const std::string& dataDir, std::vector<std::string>& problems) {
    const ContentProblems report(SETTINGS_FILE, problems);
    const std::optional<std::string> text = ReadContentFile(dataDir + "/" + SETTINGS_FILE);
    if (!text) {
        report.Add("", "cannot be read");
        return;
    }
    std::vector<std::string> issues;
    const std::optional<Settings> settings = Settings::Parse(*text, issues);
    for (const std::string& issue : issues) report.Add("", issue);
    // Without a settings object there are no fields to check, and the parser's issues above
    // already tell why.
    if (!settings) return;
    CheckAscii(settings->saveKeyPhrase, "saveKeyPhrase", SAVE_KEY_LENGTH, report);
    CheckAscii(settings->saveIV, "saveIV", SAVE_IV_LENGTH, report);
    const std::string& probe = settings->connectivityProbeAddress;
    if (!probe.starts_with("http://") && !probe.starts_with("https://"))
        report.Add("", "\"connectivityProbeAddress\" must be an http or https address");
    // Pairs each key with a pointer to its field, so the message can name the key without copying
    // the values; the pointers are good only while `settings` lives. The ids must be filled in,
    // but their form is not checked.
    const std::pair<const char*, const std::string*> ids[] = {
        {"adAppId", &settings->adAppId},
        {"bannerAdUnitId", &settings->bannerAdUnitId},
        {"interstitialAdUnitId", &settings->interstitialAdUnitId},
        {"rewardedVideoAdUnitId", &settings->rewardedVideoAdUnitId}};
    for (const auto& [key, value] : ids)
        if (value->empty()) report.Add("", std::string("\"") + key + "\" is missing");
}

}  // namespace core
