/*
 * Runs the instruction check over a data folder and compares the list of problems it fills in:
 * empty for the packaged data, and one exact message when a temporary copy of that data loses a
 * French entry. The same copy then gets a malformed English file, whose message has to come first
 * in the list.
 */
#include "core/TestInstruction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FixtureData.h"
#include "support/TempDir.h"

namespace {

std::vector<std::string> Problems(const std::string& dataDir) {
    std::vector<std::string> problems;
    core::ValidateInstructions(dataDir, problems);
    return problems;
}

TEST(TestInstruction, EveryTestOfThePackagedCatalogueHasItsInstructionInBothLanguages) {
    EXPECT_EQ(Problems(TAVRIN_DATA_DIR), std::vector<std::string>{});
}

TEST(TestInstruction, ATestWithoutItsInstructionIsNamedWithTheLanguageFile) {
    testing_support::TempDir dir;
    const std::string data = TAVRIN_DATA_DIR;
    fixtures::WriteFile(dir.File("catalogue.json"), fixtures::ReadFile(data + "/catalogue.json"));
    fixtures::WriteFile(dir.File("lang_en.json"), fixtures::ReadFile(data + "/lang_en.json"));
    fixtures::Json french = fixtures::Json::parse(fixtures::ReadFile(data + "/lang_fr.json"));
    auto& items = french["items"];
    // The loop ends right after the erase, because erasing invalidates the iterator. Only the
    // first entry with this key is removed.
    for (auto it = items.begin(); it != items.end(); ++it) {
        if ((*it)["key"] == "test_shades_task") {
            items.erase(it);
            break;
        }
    }
    fixtures::WriteFile(dir.File("lang_fr.json"), french.dump(2));
    EXPECT_EQ(Problems(dir.path()),
              std::vector<std::string>{
                  "lang_fr.json: category 2, test 2: no instruction \"test_shades_task\""});

    // The French file in this folder still lacks its entry, so only the first message is compared
    // and not the whole list.
    fixtures::WriteFile(dir.File("lang_en.json"), R"({"items": 3})");
    EXPECT_EQ(Problems(dir.path()).front(), "lang_en.json: cannot be read");
}

}  // namespace
