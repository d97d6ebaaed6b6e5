/*
 * Checks the language files of the data directory against each other, against the catalogue and
 * against the labels of the running menus. Keys reads the keys of one file in file order, and the
 * first test compares both files as whole lists. Since equal lists mean equal keys, the later
 * tests look keys up in just one of the files. The last test boots the game in a harness and
 * gathers its keys from live labels.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/CatalogueReader.h"
#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/Paths.h"
#include "support/GameHarness.h"

namespace {

// The keys of a language file, in file order.
std::vector<std::string> Keys(const std::string& file) {
    std::vector<std::string> keys;
    std::string error;
    const auto text = engine::Files::ReadAllText(std::string(TAVRIN_DATA_DIR) + "/" + file);
    const auto root = text ? engine::Json::Parse(*text, error) : std::nullopt;
    EXPECT_TRUE(root) << file << ": " << error;
    // EXPECT_TRUE records the failure but lets the function go on, so this return keeps the loop
    // from dereferencing an empty optional.
    if (!root) return keys;
    for (const auto& item : (*root)["items"]) keys.push_back(engine::Json::GetString(item, "key"));
    return keys;
}

TEST(LanguageFiles, BothHoldTheSameKeysOnceEachSortedByKey) {
    const std::vector<std::string> en = Keys("lang_en.json");
    const std::vector<std::string> fr = Keys("lang_fr.json");
    EXPECT_EQ(en, fr);
    // Strictly rising neighbours prove both the order and the absence of duplicates. The French
    // list is covered through the equality above.
    for (std::size_t i = 1; i < en.size(); ++i) EXPECT_LT(en[i - 1], en[i]) << "at " << en[i];
}

TEST(LanguageFiles, HoldEveryNameOfTheCatalogueAndEveryKeyTheGameAsksFor) {
    const std::vector<std::string> list = Keys("lang_en.json");
    const std::set<std::string> keys(list.begin(), list.end());
    std::vector<std::string> wanted = {
        "l_c",       "l_add",  "skipped",   "explanation", "bad",     "good",      "awesome",
        "h_score",   "better", "iq_score",  "iq_b_score",  "oups",    "correct",   "wrong",
        "r_loading", "r_fail", "r_success", "check_ic",    "f_login", "f_success", "f_fail"};
    for (int range = 1; range <= 7; ++range) wanted.push_back("range_" + std::to_string(range));
    for (const core::SelectionCategoryData& category :
         core::LoadCatalogue(std::string(TAVRIN_DATA_DIR) + "/catalogue.json")) {
        wanted.push_back(category.name);
        for (const core::TestItemData& test : category.testItemData) wanted.push_back(test.name);
    }
    for (const std::string& key : wanted) EXPECT_TRUE(keys.contains(key)) << key;
}

// Every label bound to a key on the menu screens, lists filled and panels built, finds its text.
TEST(LanguageFiles, EveryLabelOfTheMenuScreensHasItsText) {
    testing_support::GameHarness game;
    game.BootToMainMenu();
    const std::vector<std::string> list = Keys("lang_fr.json");
    const std::set<std::string> keys(list.begin(), list.end());
    std::set<std::string> seen;
    // Adds to the same set at each call, so the keys of both screens pile up and a key used by
    // several labels is checked once.
    auto collect = [&] {
        for (std::size_t r = 0; r < game.scene().rootCount(); ++r) {
            std::vector<core::LocalizedText*> labels;
            game.scene().root(r).GetComponentsInChildren(labels, true);
            for (const core::LocalizedText* label : labels) seen.insert(label->key);
        }
    };
    collect();
    game.LoadScreen(2);
    game.Advance(0.4f);
    game.Click("Canvas/Categories/List/Category0");
    game.Advance(0.8f);
    collect();
    // Without a lower bound the loop below would pass on an empty set, for instance when no label
    // was found.
    EXPECT_GT(seen.size(), 20u);
    for (const std::string& key : seen) EXPECT_TRUE(keys.contains(key)) << key;
}

}  // namespace
