// The packaged quiz content is exactly what the content generator writes from its seed, every
// quiz picture is a plain SVG the game's rasteriser draws, and every category and test has its
// name in both languages.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "GeneratorRun.h"
#include "ValidatorRun.h"
#include "engine/platform/Json.h"
#include "support/FixtureData.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The content as it is packaged with the game. The tests here only read it; whatever they generate
// goes into a temporary directory.
const fs::path DATA = content_tests::PACKAGED_DATA;

// Maps each path, relative to the root, to its content, so two directories can be compared however
// they are named.
std::map<std::string, std::string> GeneratedFiles(const fs::path& root) {
    // What the generator writes besides the pictures under sprites/quiz/.
    return content_tests::GeneratedFiles(root, {"catalogue.json", "exp_en.json", "exp_fr.json"},
                                         "sprites/quiz");
}

// Returns the generator's exit status, with 0 for success. Without arguments it uses its own seed,
// the one the packaged content comes from.
int RunGenerator(const std::string& folder, const std::string& arguments = "") {
    return content_tests::RunGenerator(TAVRIN_CATGEN, folder, arguments);
}

}  // namespace

TEST(Catalogue, GeneratorReproducesThePackagedContentByteForByte) {
    testing_support::TempDir out;
    // A picture of an older run must not survive a new one.
    fs::create_directories(fs::path(out.path()) / "sprites/quiz/c9");
    std::ofstream(fs::path(out.path()) / "sprites/quiz/c9/stale.svg") << "<svg/>";
    ASSERT_EQ(RunGenerator(out.path()), 0);

    const std::map<std::string, std::string> fresh = GeneratedFiles(out.path());
    const std::map<std::string, std::string> packaged = GeneratedFiles(DATA);
    // Guards the comparison against an almost empty result: three of the files are JSON, so more
    // than four means that at least two pictures were written.
    ASSERT_GT(fresh.size(), 4u);
    EXPECT_EQ(fresh.count("sprites/quiz/c9/stale.svg"), 0u);
    content_tests::ExpectCommitted(fresh, packaged, "the content");
}

TEST(Catalogue, AnotherSeedGivesOtherContentThatTheValidatorAccepts) {
    testing_support::TempDir out;
    ASSERT_EQ(RunGenerator(out.path(), "--seed 12345"), 0);
    // Shows that the seed really reaches the content; otherwise the validator would just be
    // judging the packaged catalogue again.
    EXPECT_NE(fixtures::ReadFile(fs::path(out.path()) / "catalogue.json"),
              fixtures::ReadFile(DATA / "catalogue.json"));
    // The generator does not write these, nor the IQ tests copied next, but the validator is run
    // on a complete data directory.
    for (const char* packaged : {"settings.json", "riddles.json"})
        fs::copy_file(DATA / packaged, fs::path(out.path()) / packaged);
    fixtures::CopyPackagedIQTests(out.path());
    // The quotes keep a font path with spaces together as one argument.
    const content_tests::Outcome outcome =
        content_tests::RunValidator(out.path(), std::string(" --font \"") + TAVRIN_FONT + "\"");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

TEST(Catalogue, QuizPicturesUseOnlyWhatTheRasteriserDraws) {
    for (const auto& entry : fs::recursive_directory_iterator(DATA / "sprites/quiz")) {
        // The recursive walk also yields the folders, which have no content to read.
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().string());
        const std::string svg = fixtures::ReadFile(entry.path());
        EXPECT_EQ(entry.path().extension(), ".svg");
        // rfind with position 0 can only match at the very start, so this checks the beginning of
        // the file without searching the rest of it.
        EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 128 128\"", 0),
                  0u);
        EXPECT_NE(svg.find("</svg>"), std::string::npos);
        for (const char* unsupported :
             {"<text", "<filter", "<image", "<use", "href", "url(", "<style"})
            EXPECT_EQ(svg.find(unsupported), std::string::npos) << unsupported;
        EXPECT_LE(svg.size(), 4096u) << "a quiz picture stays small";
    }
}

TEST(Catalogue, EveryCategoryAndTestIsNamedInBothLanguageFiles) {
    const engine::JsonValue catalogue =
        engine::JsonValue::parse(fixtures::ReadFile(DATA / "catalogue.json"));
    EXPECT_FALSE(fs::exists(DATA / "catalogue_names.json")) << "names have one source";
    for (const char* language : {"en", "fr"}) {
        const engine::JsonValue file = engine::JsonValue::parse(
            fixtures::ReadFile(DATA / (std::string("lang_") + language + ".json")));
        std::map<std::string, std::string> texts;
        // Gathers the language file into a map from key to text, so each name can be looked up
        // directly.
        for (const auto& item : file["items"])
            texts[item["key"].get<std::string>()] = item["value"].get<std::string>();
        for (const auto& category : catalogue["tests"]) {
            // The names in the catalogue are keys into the language files, not texts to show, so a
            // category and its tests are collected in one list and looked up alike.
            std::vector<std::string> recordKeys{category["name"].get<std::string>()};
            for (const auto& test : category["testItemData"])
                recordKeys.push_back(test["name"].get<std::string>());
            // Looking up an unknown key in the map adds an empty text, so a missing name and an
            // empty one fail in the same way.
            for (const std::string& key : recordKeys)
                EXPECT_FALSE(texts[key].empty()) << language << " lacks " << key;
        }
    }
}
