// The content validator boots the real screens in both languages and rejects a text that does
// not fit its label at the smallest window, even shrunk: a list entry, a button.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/FixtureData.h"
#include "support/TempDir.h"

namespace {

// Runs the validator on a copy of the built data whose French text of `key` is `text`.
int ValidateWithFrenchText(const std::string& key, const std::string& text, std::string& errors) {
    testing_support::TempDir data;
    std::filesystem::copy(TAVRIN_DATA_DIR, data.path(), std::filesystem::copy_options::recursive);
    fixtures::Json french = fixtures::Json::parse(fixtures::ReadFile(data.File("lang_fr.json")));
    for (fixtures::Json& item : french["items"])
        if (item["key"] == key) item["value"] = text;
    fixtures::WriteFile(data.File("lang_fr.json"), french.dump(2));
    const std::string command = std::string("\"") + TAVRIN_VALIDATOR + "\" \"" + data.path() +
                                "\" > /dev/null 2> \"" + data.File("errors.txt") + "\"";
    const int status = std::system(command.c_str());
    errors = fixtures::ReadFile(data.File("errors.txt"));
    return WEXITSTATUS(status);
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
        EXPECT_NE(errors.find(std::string("screens (fr, 360x640): ")), std::string::npos) << errors;
        EXPECT_NE(errors.find(std::string(c.label) + ": \"" + tooLong + "\" does not fit"),
                  std::string::npos)
            << errors;
    }
}

TEST(ScreenTextFit, ATestNameThatFitsOnlyShrunkIsAccepted) {
    std::string errors;
    EXPECT_EQ(ValidateWithFrenchText("test_symbol_equations", "Équations des symboles", errors), 0)
        << errors;
}

}  // namespace
