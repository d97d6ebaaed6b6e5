// Every file the game reads, damaged in every way we know, gets its kind's answer and no crash:
// the preferences are set aside for defaults, the save falls back to a new one, a damaged
// packaged file stops the start-up screen with a message, and damaged explanations are only
// logged.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/CatalogueReader.h"
#include "core/LoadingManager.h"
#include "core/LocalizationManager.h"
#include "core/Serializer.h"
#include "engine/platform/DamagedData.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "engine/services/ServiceTexts.h"
#include "support/FixtureData.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;
using testing_support::GameHarness;

struct Damage {
    const char* name;
    std::string bytes;  // unused when `folder`
    bool folder = false;
};

std::string RandomBytes() {
    std::mt19937 random(18);
    std::string bytes(4096, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// One table for every kind; "wrong types" names the keys each kind reads.
const std::vector<Damage>& Cases() {
    static const std::vector<Damage> cases = {
        {"empty", ""},
        {"truncated", R"({"items": [{"key": "a", "value": "b"}, {"ke)"},
        {"random bytes", RandomBytes()},
        {"number too large for a double", R"({"Sound": 1e400, "coins": 1e400})"},
        {"deep nesting", std::string(100000, '[')},
        {"wrong types",
         R"({"items": 3, "tests": "x", "categoryExplanations": 7, "saveKeyPhrase": 5,
             "texts": [1], "Sound": [1], "coins": "many"})"},
        {"folder instead of file", "", true},
    };
    return cases;
}

void Plant(const std::string& path, const Damage& damage) {
    std::error_code ec;
    fs::remove_all(path, ec);
    if (damage.folder) {
        fs::create_directories(path + "/inside");
    } else {
        fixtures::WriteFile(path, damage.bytes);
    }
}

class DamagedFiles : public testing::TestWithParam<Damage> {
public:
    DamagedFiles() {
        quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    }
    ~DamagedFiles() override {
        engine::Log::SetSink(quiet);
        engine::Locale::Override("");
    }

protected:
    // A copy of the packaged data with one file damaged, in a folder of its own (what was read
    // from a folder is remembered for it).
    std::string DataWith(const std::string& file) {
        const testing_support::TempDir& data =
            *copies.emplace_back(std::make_unique<testing_support::TempDir>());
        fs::copy(TAVRIN_DATA_DIR, data.path(), fs::copy_options::recursive);
        Plant(data.File(file), GetParam());
        return data.path();
    }

    std::vector<std::unique_ptr<testing_support::TempDir>> copies;
    testing_support::TempDir saves;
    engine::Log::Sink quiet;
};

TEST_P(DamagedFiles, PreferencesAreSetAsideAndTheDefaultsUsed) {
    engine::Paths::Configure(TAVRIN_DATA_DIR, saves.path());
    Plant(saves.File(engine::Prefs::FILE_NAME), GetParam());
    engine::Prefs::Reset();
    EXPECT_EQ(engine::Prefs::GetInt("Sound", 7), 7);
    engine::Prefs::SetInt("Sound", 1);
    engine::Prefs::Reset();
    // Anything but a folder in the way is replaced by the new file.
    EXPECT_EQ(engine::Prefs::GetInt("Sound", 7), GetParam().folder ? 7 : 1);
    engine::Prefs::Reset();
}

TEST_P(DamagedFiles, TheSaveFallsBackToANewOne) {
    engine::Paths::Configure(TAVRIN_DATA_DIR, saves.path());
    const core::Catalogue tests = core::LoadCatalogue(engine::Paths::Data(core::CATALOGUE_FILE));
    const std::string path = saves.File(core::Serializer::SAVE_FILE);
    for (const bool enciphered : {false, true}) {
        SCOPED_TRACE(enciphered ? "enciphered" : "as stored");
        if (enciphered && !GetParam().folder && !GetParam().bytes.empty()) {
            fixtures::WriteEncryptedSave(path, GetParam().bytes);
        } else {
            Plant(path, GetParam());
        }
        const core::GameData state = core::Serializer::Load(tests);
        EXPECT_EQ(state.coins, 1000);
        EXPECT_EQ(state.categoryDataSavedList.size(), tests.size());
    }
}

// The packaged files the game cannot work without stop it on the start-up screen with a
// message naming the file once, as damaged; a damaged language gives way to the other one.
TEST_P(DamagedFiles, APackagedFileStopsTheStartUpScreenWithAMessage) {
    for (const char* file : {"catalogue.json", "settings.json", "lang_en.json"}) {
        SCOPED_TRACE(file);
        engine::Locale::Override("en");
        GameHarness game{{.dataDir = DataWith(file)}};
        game.LoadScreen(0);
        game.Advance(3.0f);
        EXPECT_EQ(game.scene().currentScreen(), 0);
        ASSERT_TRUE(game.IsActive("Canvas/Error"));
        const std::string message = game.TextOf("Canvas/Error");
        const std::string line = std::string("\n") + file + ": damaged";
        EXPECT_TRUE(message.ends_with(line)) << message;
        EXPECT_EQ(message.find(file), message.rfind(file)) << message;
        if (std::string_view(file) == "lang_en.json") {
            game.Advance(core::LoadingManager::FALLBACK_NOTICE_TIME);
            EXPECT_EQ(game.scene().currentScreen(), 1);
        }
    }
}

TEST_P(DamagedFiles, DamagedServiceTextsAreReportedForTheStartUpScreen) {
    engine::Paths::Configure(DataWith(engine::ServiceTexts::FILE_NAME), saves.path());
    const engine::ServiceTexts texts = engine::ServiceTexts::LoadPackaged();
    EXPECT_EQ(texts.Get("share_title", "en"), "share_title");
    const std::vector<engine::DamagedData::Problem> reports = engine::DamagedData::Reports();
    // A list where the texts should be is skipped entry by entry, not damage to the file.
    if (std::string_view(GetParam().name) != "wrong types") {
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].file, engine::ServiceTexts::FILE_NAME);
        EXPECT_EQ(reports[0].kind, engine::DamagedData::Kind::Damaged);
    }
}

TEST_P(DamagedFiles, DamagedExplanationsAreLoggedAndThePlayGoesOn) {
    engine::Locale::Override("en");
    GameHarness game{{.dataDir = DataWith("exp_en.json")}};
    game.BootToMainMenu();
    EXPECT_TRUE(
        core::LocalizationManager::Instance()->GetExplanationData().categoryExplanations.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFiles, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Damage>& param) {
                             std::string name;
                             for (const char c : std::string(param.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
