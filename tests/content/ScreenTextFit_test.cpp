// The content validator boots the real screens in both languages and rejects a text that does
// not fit its label at the smallest window, even shrunk (a list entry, a button), a body text
// that cannot grow with the largest text size, and a header colour that white titles cannot be
// read on.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "ValidatorRun.h"
#include "support/FixtureData.h"
#include "support/TempDir.h"

namespace {

// What most tests need: the screens alone, in French (the longer texts), at every text size. The
// packaged data's own test runs the whole validator.
constexpr const char* FRENCH_SCREENS = " --screens-only fr";

// Runs the validator (with `arguments`) on a copy of the built data changed by `change`.
int ValidateChanged(const std::function<void(const testing_support::TempDir&)>& change,
                    std::string& errors, const std::string& arguments = FRENCH_SCREENS) {
    testing_support::TempDir data;
    std::filesystem::copy(TAVRIN_DATA_DIR, data.path(), std::filesystem::copy_options::recursive);
    change(data);
    const content_tests::Outcome outcome = content_tests::RunValidator(data.path(), arguments);
    errors = outcome.errors;
    return outcome.status;
}

// ... on a copy whose French text of `key` is `text`.
int ValidateWithFrenchText(const std::string& key, const std::string& text, std::string& errors,
                           const std::string& arguments = FRENCH_SCREENS) {
    return ValidateChanged(
        [&](const testing_support::TempDir& data) {
            fixtures::Json french =
                fixtures::Json::parse(fixtures::ReadFile(data.File("lang_fr.json")));
            for (fixtures::Json& item : french["items"])
                if (item["key"] == key) item["value"] = text;
            fixtures::WriteFile(data.File("lang_fr.json"), french.dump(2));
        },
        errors, arguments);
}

TEST(ScreenTextFit, ATextTooLongForItsLabelEvenShrunkIsAProblemNamingItsPlace) {
    const std::string tooLong =
        "Une phrase bien trop longue pour tenir sur cette étiquette, même en petits caractères";
    const struct {
        const char* key;
        const char* label;
    } cases[] = {
        {"shop_video_btn", "Canvas/ShopPan/Items/VideoItem/Card/WatchButton/Label"},
        {"menu_play", "Canvas/Modes/PlayButton/Label"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        std::string errors;
        EXPECT_EQ(ValidateWithFrenchText(c.key, tooLong, errors), 1) << errors;
        for (const char* size : {"100 %", "125 %", "150 %"})
            EXPECT_NE(errors.find(std::string("screens (fr, 360x640, ") + size + "): "),
                      std::string::npos)
                << errors;
        EXPECT_NE(errors.find(std::string(c.label) + ": \"" + tooLong + "\" does not fit"),
                  std::string::npos)
            << errors;
    }
}

// Walks both languages, the English screens showing that only the changed French text counts.
TEST(ScreenTextFit, ABodyTextWithoutRoomToGrowAtTheLargestTextSizeIsAProblemInBothWindows) {
    std::string errors;
    EXPECT_EQ(
        ValidateWithFrenchText("progress_days",
                               "Les trente derniers jours et le meilleur de chacun", errors, ""),
        1)
        << errors;
    for (const char* window : {"360x640", "450x800"})
        EXPECT_NE(
            errors.find(std::string("screens (fr, ") + window +
                        ", 150 %): main menu: Canvas/StatsPanel/ProgressPage/BestsCaption: "
                        "\"Les trente derniers jours et le meilleur de chacun\" is drawn at "),
            std::string::npos)
            << errors;
    EXPECT_NE(errors.find("at 100 %, under 1.3 times"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("(en, 360x640, 150 %)"), std::string::npos) << errors;
}

TEST(ScreenTextFit, ATestNameThatFitsOnlyShrunkIsAccepted) {
    std::string errors;
    EXPECT_EQ(ValidateWithFrenchText("test_symbol_equations", "Équations des symboles", errors), 0)
        << errors;
}

}  // namespace

TEST(ScreenTextFit, ALightTestColourUnderTheWhiteTitleOfItsLevelsListIsAProblem) {
    std::string errors;
    const int status = ValidateChanged(
        [](const testing_support::TempDir& data) {
            fixtures::Json catalogue =
                fixtures::Json::parse(fixtures::ReadFile(data.File("catalogue.json")));
            catalogue["tests"][1]["testItemData"][0]["itemColor"] = "#9CCC65FF";
            fixtures::WriteFile(data.File("catalogue.json"), catalogue.dump(2));
        },
        errors);
    EXPECT_EQ(status, 1) << errors;
    EXPECT_NE(errors.find("Canvas/Levels/Header/Title: "), std::string::npos) << errors;
    EXPECT_NE(errors.find("on #9CCC65FF reads at 1.9:1, under 4.5:1"), std::string::npos) << errors;
}
