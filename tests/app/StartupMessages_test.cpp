// What the real executable's window says when its data is missing or damaged: each file once,
// with the right word, in the player's language (built into the game when no language file can
// be read), the parser's detail only in the log, and exit status 1. A language that cannot be
// read gives way to the other one, and the player is told in the language they wanted.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/FixtureData.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"
#include "support/ZipFixture.h"

namespace {
namespace fs = std::filesystem;
using testing_support::TempDir;

// These sentences are spelled out here rather than read from the language files, since some cases
// damage those very files. Changing the wording in the game means changing it here too, because
// the label is compared exactly.
constexpr const char* REINSTALL_EN =
    "Some of the game's files are missing or damaged. Please reinstall the game.";
constexpr const char* REINSTALL_FR =
    "Des fichiers du jeu manquent ou sont endommagés. Réinstalle le jeu, s’il te plaît.";
constexpr const char* FRENCH_UNREADABLE =
    "Les textes français ne peuvent pas être lus : le jeu est en anglais. Réinstalle le jeu, s’il "
    "te plaît.";
constexpr const char* ENGLISH_UNREADABLE =
    "The English texts cannot be read: the game is in French. Please reinstall the game.";

// A copy of the packaged data, as a folder or as the archive, for the case to damage; its path.
std::string DataFolder(const TempDir& dir) {
    // The copy goes into the case's own temporary folder, so the damage never touches the packaged
    // data that the other cases start from.
    fs::copy(TAVRIN_DATA_DIR, dir.File("data"), fs::copy_options::recursive);
    return dir.File("data");
}
std::string DataArchive(const TempDir& dir) {
    fs::copy_file(TAVRIN_DATA_ARCHIVE, dir.File("tavrin-data.zip"));
    return dir.File("tavrin-data.zip");
}

// One row of the table: how to spoil a fresh copy of the data, and what the game must then show
// and log. With plays set, the label is a passing notice and the run must end with status 0
// instead of 1.
struct Case {
    const char* what;
    std::function<std::string(const TempDir&)> damage;  // the data path to start with
    const char* lang;
    std::string window;  // the error label, exactly
    std::string logged;  // the detail, in the log only
    bool plays = false;  // a notice, then the main menu with this label
    std::string playLabel;
};

// Each damage function makes its own copy, spoils it and returns the path given to --data-dir, a
// folder or a zip. The expected window text is a sentence followed by one line per bad file; the
// French lines have a space before the colon.
std::vector<Case> Cases() {
    return {
        {"the settings removed",
         [](const TempDir& dir) {
             std::string data = DataFolder(dir);
             fs::remove(data + "/settings.json");
             return data;
         },
         "en", std::string(REINSTALL_EN) + "\nsettings.json: missing", "settings.json is missing"},
        {"the settings not JSON, in French without any language loaded",
         [](const TempDir& dir) {
             std::string data = DataFolder(dir);
             fixtures::WriteFile(data + "/settings.json", "garbage");
             return data;
         },
         "fr", std::string(REINSTALL_FR) + "\nsettings.json : endommagé", "syntax error"},
        {"the catalogue cut short",
         [](const TempDir& dir) {
             std::string data = DataFolder(dir);
             // The text stops inside a key, as a file whose writing was interrupted would, so the
             // file exists but cannot be parsed.
             fixtures::WriteFile(data + "/catalogue.json", R"({"tests": [{"ti)");
             return data;
         },
         "en", std::string(REINSTALL_EN) + "\ncatalogue.json: damaged",
         "catalogue.json is damaged"},
        {"both language files damaged",
         [](const TempDir& dir) {
             // The two files fail in different ways, so the window must tell missing from damaged,
             // with the wanted language listed first. The lone brace ends after one character,
             // which is why the log points at column 2.
             std::string data = DataFolder(dir);
             fixtures::WriteFile(data + "/lang_en.json", "{");
             fs::remove(data + "/lang_fr.json");
             return data;
         },
         "fr", std::string(REINSTALL_FR) + "\nlang_fr.json : manquant\nlang_en.json : endommagé",
         "lang_en.json is damaged (line 1, column 2"},
        {"the French texts damaged: English, said in French",
         [](const TempDir& dir) {
             std::string data = DataFolder(dir);
             // This is valid JSON with the wrong shape, a number where a list belongs, so parsing
             // succeeds and the check of the contents has to refuse it.
             fixtures::WriteFile(data + "/lang_fr.json", R"({"items": 3})");
             return data;
         },
         "fr", std::string(FRENCH_UNREADABLE) + "\nlang_fr.json : endommagé",
         "has no list of items", true, "Play"},
        {"the English texts missing: French, said in English",
         [](const TempDir& dir) {
             std::string data = DataFolder(dir);
             fs::remove(data + "/lang_en.json");
             return data;
         },
         "en", std::string(ENGLISH_UNREADABLE) + "\nlang_en.json: missing",
         "lang_en.json is missing", true, "Jouer"},
        {"an archive cut in half",
         [](const TempDir& dir) {
             std::string archive = DataArchive(dir);
             // A zip keeps its directory of entries at the end, so losing the second half leaves
             // nothing to find the files by, and the archive itself is reported.
             fs::resize_file(archive, fs::file_size(archive) / 2);
             return archive;
         },
         "fr", std::string(REINSTALL_FR) + "\ntavrin-data.zip : endommagé", "Not a zip archive"},
        {"an archive bomb",
         [](const TempDir& dir) {
             std::string archive = DataArchive(dir);
             // 300u << 20u is 314,572,800 bytes, or 300 MiB. The claim for this one entry is
             // enough to have the whole archive refused, so the window names the zip and not the
             // catalogue.
             testing_support::ClaimUncompressedSize(archive, "assets/catalogue.json", 300u << 20u);
             return archive;
         },
         "en", std::string(REINSTALL_EN) + "\ntavrin-data.zip: damaged", "claim more than"},
        {"an archived settings file too large to read",
         [](const TempDir& dir) {
             std::string archive = DataArchive(dir);
             // At 20 MiB the claim is small enough for the archive to be accepted but too large
             // for this one file, so the blame moves from the zip to settings.json.
             testing_support::ClaimUncompressedSize(archive, "assets/settings.json", 20u << 20u);
             return archive;
         },
         "en", std::string(REINSTALL_EN) + "\nsettings.json: damaged", "larger than"},
    };
}

// Turns a label into one quoted argument of a script line. A real line break would end the command
// early, so it becomes a backslash and an n, and a quote inside the text gets a backslash before
// it.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '\\';
        quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return quoted + "\"";
}

TEST(StartupMessages, EachDamagedFileIsNamedOnceInTheWindowWithItsDetailInTheLog) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string data = c.damage(dir);
        std::string script = "wait 2\nexpect-text Canvas/Error " + Quoted(c.window) + "\n";
        // The notice is checked first, at 2 seconds; after 6 more the main menu must be up, and
        // the language of its play button shows which texts were really loaded.
        if (c.plays)
            script +=
                "wait 6\nexpect-text Canvas/Modes/PlayButton/Label " + Quoted(c.playLabel) + "\n";
        fixtures::WriteFile(dir.File("script.txt"), script + "quit\n");
        const pid_t game = testing_support::SpawnGame(
            dir.path(), {"--headless", "--fixed-dt", "0.0333", "--lang", c.lang, "--data-dir", data,
                         "--save-dir", dir.File("save"), "--script", dir.File("script.txt")});
        // Stops the test here when no process was started, as there would be no exit status to
        // collect.
        ASSERT_GT(game, 0);
        const int status = testing_support::ExitStatus(game);
        const std::string log = testing_support::GameMessages(dir);
        EXPECT_EQ(status, c.plays ? 0 : 1) << log;
        // The command's name in the output marks an expectation that did not hold, so its absence
        // means the labels matched.
        EXPECT_EQ(log.find("expect-text"), std::string::npos) << log;
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    }
}

}  // namespace
