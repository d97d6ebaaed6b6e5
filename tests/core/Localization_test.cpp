/*
 * Tests how a language is chosen at boot, how keys are looked up, what happens when a language
 * file is absent or broken, and how a switch reaches labels. The fixture overrides the system
 * language and then boots a harness, after which the tests talk to the LocalizationManager
 * instance and read the chosen language from the save held by DataController. Game time moves only
 * through the harness, and readiness depends on it.
 */
#include "core/LocalizationManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/DataController.h"
#include "core/LocalizedText.h"
#include "engine/platform/DamagedData.h"
#include "engine/platform/Files.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

using core::LocalizationManager;
using testing_support::GameHarness;

namespace {

// Boots screen 0 with a given system language, as the game does.
class LocalizationTest : public ::testing::Test {
public:
    // The override is set through a static call and outlives the harness, so without this line it
    // would carry over into the next test of the process.
    ~LocalizationTest() override { engine::Locale::Override(""); }

protected:
    LocalizationManager& Boot(GameHarness& game, const std::string& systemLanguage) {
        // Has to come before the boot, because the language is already settled when BootToData
        // returns: tests read langEn without advancing any time.
        engine::Locale::Override(systemLanguage);
        game.BootToData();
        return *LocalizationManager::Instance();
    }
    static core::GameData& Save() { return core::DataController::Instance()->gameData; }

    // Puts a Text and a label of the given type on one new child and returns the Text, so that a
    // test can read what the label writes there. The label fills it in later, so a frame has to
    // run first.
    template <class Label>
    static engine::Text& MakeLabel(engine::GameObject& parent, const char* name, const char* key) {
        engine::GameObject& object = parent.CreateChild(name);
        auto& text = object.AddComponent<engine::Text>();
        object.AddComponent<Label>().key = key;
        return text;
    }
};

TEST_F(LocalizationTest, OnAFirstStartTheSystemLanguageChoosesAndFrenchIsTheOnlyWayToFrench) {
    // German stands for a system language with no file of its own here: it ends in English, just
    // as "en" does.
    const struct {
        const char* system;
        bool langEn;
        const char* logic;
    } cases[] = {{"fr", false, "Logique"}, {"en", true, "Logic"}, {"de", true, "Logic"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        // A new harness for each row makes every row a first start, with no language settled by
        // the row before.
        GameHarness game;
        LocalizationManager& localization = Boot(game, c.system);
        EXPECT_EQ(Save().langEn, c.langEn);
        EXPECT_EQ(localization.GetLocalizedValue("cat_logic"), c.logic);
    }
}

TEST_F(LocalizationTest, ReadyOnlyOneSecondAfterTheFilesAreRead) {
    GameHarness game;
    LocalizationManager& localization = Boot(game, "en");
    // 0.9 s stays short of the one-second wait and the further 0.2 s brings the total to 1.1 s, so
    // neither check sits right on the limit.
    game.Advance(0.9f);
    EXPECT_FALSE(localization.isReady);
    game.Advance(0.2f);
    EXPECT_TRUE(localization.isReady);
}

TEST_F(LocalizationTest, OnceSettledTheSavedLanguageRulesOverTheSystemLanguage) {
    GameHarness game;
    // Written between building the harness and booting it, so that the boot already finds the
    // first start marked as done.
    engine::Prefs::SetInt(LocalizationManager::FIRST_TIME_KEY, 1);
    Boot(game, "fr");
    EXPECT_TRUE(Save().langEn);  // a new save is English; the French system no longer decides
    EXPECT_EQ(LocalizationManager::Instance()->GetLocalizedValue("cat_logic"), "Logic");
}

TEST_F(LocalizationTest, AMissingKeyIsReportedLoggedOnceAndLabelledWithTheKey) {
    GameHarness game;
    LocalizationManager& localization = Boot(game, "en");
    std::vector<std::string> errors;
    const engine::Log::Sink previous =
        engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    EXPECT_EQ(localization.GetLocalizedValue("no_such_key"), std::nullopt);
    EXPECT_EQ(localization.LabelText("no_such_key"), "no_such_key");
    // Put back before the assertions, because ASSERT_EQ leaves the function on failure and the
    // sink refers to the local vector.
    engine::Log::SetSink(previous);
    // The same key was looked up twice above, yet one line is expected: the report is made once
    // for a key.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no_such_key"), std::string::npos);
}

TEST_F(LocalizationTest, ABrokenLanguageFileGivesWayToTheOtherLanguageAndTellsWhichFileFailed) {
    using Kind = engine::DamagedData::Kind;
    // An absent file counts as Missing. Text that breaks off and valid JSON without an "items"
    // list both count as Damaged.
    const struct {
        const char* content;  // nullptr: no file
        Kind kind;
    } cases[] = {{nullptr, Kind::Missing},
                 {"{\"items\": [", Kind::Damaged},
                 {"{\"entries\": []}", Kind::Damaged}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content ? c.content : "no file");
        testing_support::TempDir data;
        // Works on a copy of the data directory, so that removing or rewriting a language file
        // leaves the real one alone.
        for (const auto& entry : std::filesystem::directory_iterator(TAVRIN_DATA_DIR))
            std::filesystem::copy(entry.path(),
                                  data.path() + "/" + entry.path().filename().string(),
                                  std::filesystem::copy_options::recursive);
        // Removed in every row; the rows with content then write their own file, and the nullptr
        // row leaves the gap.
        std::filesystem::remove(data.File("lang_en.json"));
        if (c.content) engine::Files::WriteAllText(data.File("lang_en.json"), c.content);
        GameHarness game{{.dataDir = data.path()}};
        LocalizationManager& localization = Boot(game, "en");
        game.Advance(2.0f);
        EXPECT_TRUE(localization.isReady);
        // An assertion that stops the test, since the lines below dereference the optional.
        ASSERT_TRUE(localization.fellBackFrom.has_value());
        EXPECT_EQ(localization.fellBackFrom->file, "lang_en.json");
        EXPECT_EQ(localization.fellBackFrom->kind, c.kind);
        // The language in use and the language wanted part ways here: labels are French and
        // PlaysInEnglish is false, while langEn in the save stays true.
        EXPECT_EQ(localization.LabelText("menu_play"), "Jouer");
        EXPECT_FALSE(core::DataController::PlaysInEnglish());
        EXPECT_TRUE(Save().langEn) << "the save keeps the language wanted";
        EXPECT_TRUE(engine::DamagedData::Reports().empty()) << "the game plays on";
    }
}

TEST_F(LocalizationTest, ASwitchReachesDynamicLabelsAtOnceAndBackWithoutAReload) {
    GameHarness game;
    LocalizationManager& localization = Boot(game, "en");
    engine::GameObject& root = game.scene().CreateObject("Labels");
    engine::Text& still = MakeLabel<core::LocalizedText>(root, "Still", "cat_attention");
    engine::Text& dynamic = MakeLabel<core::DynamicLocalizedText>(root, "Dynamic", "cat_attention");
    // Labels get their text when a frame runs, not when the component is added.
    game.Frames(1);
    EXPECT_EQ(dynamic.text, "Visual attention");

    ASSERT_TRUE(localization.SwitchLanguage(false));
    EXPECT_FALSE(Save().langEn);
    EXPECT_EQ(dynamic.text, "Attention visuelle");
    // A plain LocalizedText keeps the text it already has; only the dynamic label follows the
    // switch.
    EXPECT_EQ(still.text, "Visual attention");
    ASSERT_TRUE(localization.SwitchLanguage(true));
    EXPECT_EQ(dynamic.text, "Visual attention");
}

}  // namespace

namespace {

TEST_F(LocalizationTest, ASwitchToALanguageWhoseFileIsMissingChangesNothing) {
    testing_support::TempDir data;
    std::filesystem::copy(TAVRIN_DATA_DIR, data.path(), std::filesystem::copy_options::recursive);
    // The game boots in English, so the absent French file matters only once the switch asks for
    // it.
    std::filesystem::remove(data.File("lang_fr.json"));
    GameHarness game{{.dataDir = data.path()}};
    LocalizationManager& localization = Boot(game, "en");
    game.Advance(1.1f);
    // Counts notifications: a refused switch must not tell listeners that the language changed.
    int changes = 0;
    localization.OnLanguageChanged.Subscribe([&changes] { ++changes; });
    EXPECT_FALSE(localization.SwitchLanguage(false));
    EXPECT_TRUE(Save().langEn);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(localization.GetLocalizedValue("cat_logic"), "Logic");
    EXPECT_NE(localization.loadError.find("lang_fr.json"), std::string::npos);
}

}  // namespace
